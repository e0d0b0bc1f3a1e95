// The stand-in's wallet as the wallet page sees it: spending limits with the
// amounts on offer and raises that wait, the week's and month's spending, a
// balance cap, the platforms, money kept ready, a price rise, a refund offer
// for a paid top-up, last month's summary when a test sets one, and a
// statement that starts with one row of every kind.
#include "tools/engine-sim/SimWorld.h"

#include <QDateTime>

namespace nv::sim {

namespace {

constexpr qint64 kPageBalanceCap = 200000;
constexpr double kRaiseWaitSeconds = 3 * 86400;
const QString kOfferPurchase = QStringLiteral("pur_offer");

} // namespace

void SimWorld::setSpendableOn(const QStringList& platforms)
{
    QMutexLocker locker(&m_lock);
    m_spendableOn = platforms;
}

void SimWorld::setWalletPage(bool full)
{
    QMutexLocker locker(&m_lock);
    m_walletPage = full;
    if (!full || m_purchases.contains(kOfferPurchase))
        return;
    // A top-up of ₹100 from yesterday that the server offers to refund, and
    // a day of the account's money for each row before it, each spend at
    // the price list's own price.
    m_purchases.insert(kOfferPurchase, {QStringLiteral("topup.100"), 10000, QStringLiteral("paid")});
    const QJsonArray prices = pricingJson().value(QStringLiteral("items")).toArray();
    const auto price = [&prices](const QString& item) {
        for (const QJsonValue& p : prices)
            if (p.toObject().value(QStringLiteral("item")).toString() == item)
                return p.toObject().value(QStringLiteral("amount_minor")).toInteger();
        return qint64(0);
    };
    const auto spend = [&price](const char* item, QJsonObject more = {}) {
        QJsonObject row{{"kind", "spend"}, {"item", QLatin1String(item)}, {"amount_minor", -price(QLatin1String(item))}};
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            row.insert(it.key(), it.value());
        return row;
    };
    const double t = now();
    const QList<QJsonObject> rows{
        {{"kind", "topup"}, {"amount_minor", 10000}, {"purchase_id", kOfferPurchase}, {"ref", "pay_100"}},
        {{"kind", "bonus"}, {"amount_minor", 2500}},
        {{"kind", "exact_topup"}, {"amount_minor", 3000}},
        spend("minutes.10", {{"target", "yt"}, {"minutes", 10}}),
        {{"kind", "spend"}, {"amount_minor", -15 * 100}, {"item", "minutes.15"}, {"target", "site:example.org"}, {"minutes", 15}},
        spend("pass.15", {{"minutes", 15}}),
        spend("break"),
        spend("minutes.30", {{"target", "ig"}, {"minutes", 30}, {"returned", true}}),
        {{"kind", "refund"}, {"amount_minor", price(QStringLiteral("minutes.30"))}},
        {{"kind", "adjust"}, {"amount_minor", 300}},
        {{"kind", "convert"}, {"amount_minor", 200}},
        {{"kind", "spend"}, {"amount_minor", -5 * 100}, {"item", "minutes.5"}, {"other_device", true}, {"minutes", 5}},
    };
    // The money the wallet held before these days came in as a top-up of
    // its own, so the rows add up to the balance the wallet holds now.
    qint64 opening = m_balance;
    for (const QJsonObject& row : rows)
        opening -= row.value(QStringLiteral("amount_minor")).toInteger();
    // Oldest first, so the top-up ends up the newest row; each row says what the wallet held after it.
    qint64 held = 0;
    const auto addDay = [&](QJsonObject row, double at) {
        held += row.value(QStringLiteral("amount_minor")).toInteger();
        row.insert(QStringLiteral("id"), QStringLiteral("row_%1").arg(++m_counter));
        row.insert(QStringLiteral("currency"), "INR");
        row.insert(QStringLiteral("balance_after_minor"), held);
        row.insert(QStringLiteral("at"), at);
        m_rows.prepend(row);
    };
    addDay({{"kind", "topup"}, {"amount_minor", opening}, {"ref", "pay_first"}}, t - double(rows.size() + 1) * 86400);
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        addDay(rows[i], t - double(i + 1) * 86400);
    noteWalletHeld();
}

void SimWorld::setLastMonth(const std::optional<QJsonObject>& lastMonth)
{
    QMutexLocker locker(&m_lock);
    m_lastMonth = lastMonth;
}

QJsonObject SimWorld::walletLimitsHeld(qint64 dayCeiling, qint64 monthCeiling) const
{
    QJsonObject limits{{QStringLiteral("day_cap_minor"), dayCeiling},
                       {QStringLiteral("monthly_cap_minor"), monthCeiling},
                       {QStringLiteral("spent_today_minor"), spendsHeld(Since::day).minor},
                       {QStringLiteral("spent_month_minor"), spendsHeld(Since::month).minor}};
    if (m_dayCap)
        limits.insert(QStringLiteral("day_limit_minor"), *m_dayCap);
    if (m_monthCap)
        limits.insert(QStringLiteral("monthly_limit_minor"), *m_monthCap);
    if (!m_walletPage)
        return limits;
    limits.insert(QStringLiteral("day_options_minor"), QJsonArray{5000, 10000, 20000, dayCeiling});
    limits.insert(QStringLiteral("month_options_minor"), QJsonArray{50000, 100000, 200000, monthCeiling});
    if (m_pendingDayCap) {
        limits.insert(QStringLiteral("pending_day_limit_minor"), *m_pendingDayCap);
        limits.insert(QStringLiteral("pending_day_at"), m_pendingDayAt);
    }
    if (m_pendingMonthCap) {
        limits.insert(QStringLiteral("pending_limit_minor"), *m_pendingMonthCap);
        limits.insert(QStringLiteral("pending_at"), m_pendingMonthAt);
    }
    return limits;
}

void SimWorld::changeLimitHeld(std::optional<qint64>& cap, std::optional<qint64>& pending, double& pendingAt,
                               qint64 minor, qint64 ceiling)
{
    if (m_walletPage && minor > cap.value_or(ceiling)) {
        pending = minor;
        pendingAt = nextDayStart() + kRaiseWaitSeconds;
        return;
    }
    cap = minor;
    pending.reset();
}

void SimWorld::addWalletPageHeld(QJsonObject& wallet, const QJsonObject& limits) const
{
    if (!m_walletPage)
        return;
    wallet.insert(QStringLiteral("limits"), limits);
    // The week and the month are the statement's own spends.
    wallet.insert(QStringLiteral("week"), QJsonObject{{QStringLiteral("spent_minor"), spendsHeld(Since::week).minor}});
    wallet.insert(QStringLiteral("month"), QJsonObject{{QStringLiteral("spent_minor"), spendsHeld(Since::month).minor},
                                                       {QStringLiteral("minutes"), spendsHeld(Since::month).minutes}});
    wallet.insert(QStringLiteral("balance_cap_minor"), kPageBalanceCap);
    wallet.insert(QStringLiteral("spendable_on"), QJsonArray{"android", "windows", "mac"});
    wallet.insert(QStringLiteral("kept_ready_minor"), 2000);
    wallet.insert(QStringLiteral("about_minutes"), m_balance / 100);
    wallet.insert(QStringLiteral("price_rises"),
                  QJsonArray{QJsonObject{{QStringLiteral("item"), "minutes.10"},
                                         {QStringLiteral("amount_minor"), 1200},
                                         {QStringLiteral("from"), nextDayStart() + 7 * 86400}}});
    QJsonArray offers;
    if (m_purchases.value(kOfferPurchase).status == u"paid")
        offers.append(QJsonObject{{QStringLiteral("purchase_id"), kOfferPurchase},
                                  {QStringLiteral("amount_minor"), m_purchases.value(kOfferPurchase).creditMinor}});
    wallet.insert(QStringLiteral("refund_offers"), offers);
    if (m_lastMonth) {
        // Last month's spending is the statement's, unless a test names its own.
        QJsonObject lastMonth = *m_lastMonth;
        if (!lastMonth.contains(QStringLiteral("spent_minor"))) {
            const double monthStart = startOf(Since::month);
            const QDate previous = QDateTime::fromSecsSinceEpoch(qint64(monthStart)).date().addMonths(-1);
            const Spends spends = spendsHeld(double(QDateTime(previous, QTime(0, 0)).toSecsSinceEpoch()), monthStart);
            lastMonth.insert(QStringLiteral("spent_minor"), spends.minor);
            lastMonth.insert(QStringLiteral("minutes"), spends.minutes);
        }
        wallet.insert(QStringLiteral("last_month"), lastMonth);
    }
}

} // namespace nv::sim
