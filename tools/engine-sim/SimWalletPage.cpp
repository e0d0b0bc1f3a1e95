// The stand-in's wallet as the wallet page sees it: spending limits with the
// amounts on offer and raises that wait, the week's and month's spending, a
// balance cap, the platforms, money kept ready, a price rise, a refund offer
// for a paid top-up, last month's summary when a test sets one, and a
// statement that starts with one row of every kind.
#include "tools/engine-sim/SimWorld.h"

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
    // A top-up of ₹100 from earlier today that the server offers to refund.
    m_purchases.insert(kOfferPurchase, {QStringLiteral("topup.100"), 10000, QStringLiteral("paid")});
    const double t = now();
    const QList<QJsonObject> rows{
        {{"kind", "topup"}, {"amount_minor", 10000}, {"purchase_id", kOfferPurchase}, {"ref", "pay_100"}},
        {{"kind", "bonus"}, {"amount_minor", 2500}},
        {{"kind", "exact_topup"}, {"amount_minor", 3000}},
        {{"kind", "spend"}, {"amount_minor", -1000}, {"item", "minutes.10"}, {"target", "yt"}, {"minutes", 10}},
        {{"kind", "spend"}, {"amount_minor", -1500}, {"item", "minutes.15"}, {"target", "site:example.org"}},
        {{"kind", "spend"}, {"amount_minor", -2900}, {"item", "pass.15"}},
        {{"kind", "spend"}, {"amount_minor", -4900}, {"item", "break"}},
        {{"kind", "spend"}, {"amount_minor", -3000}, {"item", "minutes.30"}, {"target", "ig"}, {"returned", true}},
        {{"kind", "refund"}, {"amount_minor", 3000}},
        {{"kind", "adjust"}, {"amount_minor", -100}},
        {{"kind", "convert"}, {"amount_minor", 200}},
        {{"kind", "spend"}, {"amount_minor", -500}, {"item", "minutes.5"}, {"other_device", true}},
    };
    // Oldest first, so the top-up ends up the newest row.
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        QJsonObject row = rows[i];
        row.insert(QStringLiteral("id"), QStringLiteral("row_%1").arg(++m_counter));
        row.insert(QStringLiteral("currency"), "INR");
        row.insert(QStringLiteral("at"), t - double(i) * 3600);
        m_rows.prepend(row);
    }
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
                       {QStringLiteral("spent_today_minor"), m_spentToday},
                       {QStringLiteral("spent_month_minor"), m_spentMonth}};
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
    wallet.insert(QStringLiteral("week"), QJsonObject{{QStringLiteral("spent_minor"), m_spentToday + 6400}});
    wallet.insert(QStringLiteral("month"), QJsonObject{{QStringLiteral("spent_minor"), m_spentMonth + 13800},
                                                       {QStringLiteral("minutes"), 55}});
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
    if (m_lastMonth)
        wallet.insert(QStringLiteral("last_month"), *m_lastMonth);
}

} // namespace nv::sim
