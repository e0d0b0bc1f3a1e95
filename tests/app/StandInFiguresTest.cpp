// The engine stand-in as scripts/run.sh starts it tells one story through
// every answer and every file, as the engine and the maker's server do: the
// account file's wallet and prices are the wallet ops' own after each change,
// a month's spending reads the same in the wallet, its limits, the statement
// and every spend intent, each spend costs what the price list says, and the
// state file's history holds the very days its statistics count.
#include "TestPrograms.h"
#include "support/Patience.h"

#include "core/base/EnginePaths.h"
#include "core/engine/Engine.h"
#include "core/money/MoneyRow.h"
#include "core/money/PricingInfo.h"
#include "core/money/WalletInfo.h"
#include "core/protection/DayUsage.h"
#include "core/shell/NVLinks.h"
#include "core/wallet/EngineWallet.h"
#include "core/widgets/NVOnTrack.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace nv;

namespace {

std::string text(const QJsonObject& json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
}

QString weekKey(const QDate& day)
{
    int year = 0;
    const int week = day.weekNumber(&year);
    return QString::asprintf("%04d-W%02d", year, week);
}

class StandInFiguresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim.start(TestPrograms::engineSim(),
                  {"--dir", dir.path(), "--port", "0", "--version", QString::number(version()), "--used-up", "yt"});
        ASSERT_TRUE(sim.waitForStarted(nv::test::patient(5000)));
        ASSERT_TRUE(sim.waitForReadyRead(nv::test::patient(5000)));
        const auto match =
            QRegularExpression("^listening on 127\\.0\\.0\\.1:(\\d+)\n").match(QString::fromUtf8(sim.readLine()));
        ASSERT_TRUE(match.hasMatch());
        EnginePaths paths;
        paths.engineDir = dir.path();
        paths.port = quint16(match.captured(1).toUInt());
        EnginePaths::setCurrent(paths);
    }
    void TearDown() override
    {
        EnginePaths::resetCurrent();
        sim.terminate();
        sim.waitForFinished(nv::test::patient(5000));
    }

    // The engine version the stand-in plays.
    virtual qint64 version() const { return 54; }

    test::TempDir dir;
    QProcess sim;

    QJsonObject file(const QString& name) const
    {
        QFile f(dir.path() + u'/' + name);
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
    static QJsonObject ask(const QString& op, const Engine::Items& items = {})
    {
        const ControlReply reply = Engine::walletAction(op, items);
        EXPECT_TRUE(reply.ok()) << op.toStdString() << ": " << text(reply.json);
        return reply.json;
    }
    static QList<MoneyRow> statement()
    {
        return MoneyHistoryPage::fromReply(ask("history", {{"limit", "200"}})).rows;
    }
    // What the statement's spends since `from` took, and the minutes they opened.
    static std::pair<qint64, qint64> spentSince(const QDate& from)
    {
        const QDateTime start(from, QTime(0, 0));
        qint64 minor = 0;
        qint64 minutes = 0;
        for (const MoneyRow& row : statement()) {
            if (row.kind != u"spend" || row.returned || !row.at || *row.at < start)
                continue;
            minor -= row.amountMinor;
            minutes += row.minutes.value_or(0);
        }
        return {minor, minutes};
    }

    // Every figure the engine's files and answers give for the wallet agrees.
    void expectOneWallet(const char* after)
    {
        SCOPED_TRACE(after);
        const QJsonObject account = file("account.json");
        const std::optional<WalletInfo> answered = WalletInfo::fromJson(ask("get"));
        const std::optional<PricingInfo> prices = PricingInfo::fromJson(ask("pricing"));
        ASSERT_TRUE(answered && prices);
        EXPECT_EQ(WalletInfo::fromJson(account.value("wallet").toObject()), answered) << "the account file's wallet";
        EXPECT_EQ(PricingInfo::fromJson(account.value("pricing").toObject()), prices) << "the account file's prices";
        EXPECT_EQ(prices->currency, answered->currency) << "one currency, written one way";

        const QDate today = QDate::currentDate();
        const auto [month, minutes] = spentSince(QDate(today.year(), today.month(), 1));
        EXPECT_EQ(answered->monthSpentMinor, month);
        EXPECT_EQ(answered->monthMinutes, minutes);
        EXPECT_EQ(answered->limits.spentMonthMinor, month);
        EXPECT_EQ(answered->limits.spentTodayMinor, spentSince(today).first);
        EXPECT_EQ(answered->weekSpentMinor, spentSince(today.addDays(1 - today.dayOfWeek())).first);
        const QJsonObject intent = ask("intent", {{"item", "minutes.10"}, {"target", "ig"}}).value("intent").toObject();
        EXPECT_EQ(intent.value("month").toObject().value("spent_minor").toInteger(), month) << "the spend notice's month";
        EXPECT_EQ(intent.value("month").toObject().value("minutes").toInteger(), minutes);

        // About as many minutes as the balance buys at the price list's rate.
        qint64 tenMinutes = 0;
        for (const PricedItem& item : prices->minutes())
            tenMinutes = item.minutes == 10 ? item.amountMinor : tenMinutes;
        ASSERT_GT(tenMinutes, 0);
        EXPECT_EQ(answered->aboutMinutes, answered->balanceMinor * 10 / tenMinutes);
    }
};

// The run script's stand-in, which plays the engine version it starts with by default.
class StandInPlayedVersionTest : public StandInFiguresTest {
protected:
    qint64 version() const override { return 45; }
};

} // namespace

TEST_F(StandInFiguresTest, TheStatementAddsUpToTheBalance)
{
    // Oldest first: every row moves the money the row before it left, from
    // nothing before the first, to the balance the wallet holds now.
    const QList<MoneyRow> rows = statement();
    ASSERT_GE(rows.size(), 10);
    const qint64 balance = WalletInfo::fromJson(ask("get"))->balanceMinor;
    EXPECT_EQ(balance, 50000) << "the README's five hundred rupees";
    qint64 held = 0;
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        held += rows[i].amountMinor;
        EXPECT_EQ(rows[i].balanceAfterMinor, held) << rows[i].id.toStdString();
    }
    EXPECT_EQ(held, balance);

    // A spend from here on keeps it so.
    ask("spend", {{"intent", ask("intent", {{"item", "minutes.10"}, {"target", "yt"}}).value("intent").toObject().value("intent_id").toString()}});
    qint64 total = 0;
    for (const MoneyRow& row : statement())
        total += row.amountMinor;
    EXPECT_EQ(total, WalletInfo::fromJson(ask("get"))->balanceMinor);
}

TEST_F(StandInPlayedVersionTest, ItsFilesTellTheEngineItPlaysAndADeviceOffSinceToday)
{
    EXPECT_EQ(file("health.json").value("engine_version").toString().toStdString(), "45");
    const ControlReply ping = Engine::control("ping", {}, "yt", 35).reply.value_or(ControlReply{});
    EXPECT_EQ(ping.json.value("version").toInteger(), 45) << text(ping.json);

    // The account's other device went off a little before the day's start, not years ago.
    const ControlReply devices = Engine::control("account", {{"op", "devices"}}, "yt", 35).reply.value_or(ControlReply{});
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool phone = false;
    for (const QJsonValue& d : devices.json.value("devices").toArray()) {
        if (d.toObject().value("protection").toString() != u"off")
            continue;
        phone = true;
        const QDateTime since = QDateTime::fromSecsSinceEpoch(qint64(d.toObject().value("off_since").toDouble()), Qt::UTC);
        EXPECT_LT(since, now);
        EXPECT_GT(since, now.addSecs(-86400)) << since.toString(Qt::ISODate).toStdString();
    }
    EXPECT_TRUE(phone) << text(devices.json);

    // As the maker's server it names the support address this build names.
    const ControlReply seller = Engine::control("account", {{"op", "seller"}}, "yt", 35).reply.value_or(ControlReply{});
    EXPECT_EQ(seller.json.value("seller").toObject().value("support_email").toString().toStdString(),
              NVLinks::supportAddress().toStdString())
        << text(seller.json);
}

TEST_F(StandInFiguresTest, EveryAnswerAndFileTellsOneWallet)
{
    expectOneWallet("the day's start");
    // Each spend of the statement cost what the price list asks for its item.
    const std::optional<PricingInfo> prices = PricingInfo::fromJson(ask("pricing"));
    ASSERT_TRUE(prices);
    int priced = 0;
    for (const MoneyRow& row : statement()) {
        for (const PricedItem& item : prices->items)
            if (row.kind == u"spend" && row.item == item.item) {
                EXPECT_EQ(-row.amountMinor, item.amountMinor) << item.item.toStdString();
                ++priced;
            }
    }
    EXPECT_GE(priced, 3) << "minutes, a pass and a break";

    const double before = file("account.json").value("updated_at").toDouble();
    const QString minutes = ask("intent", {{"item", "minutes.10"}, {"target", "yt"}}).value("intent").toObject().value("intent_id").toString();
    ask("spend", {{"intent", minutes}});
    expectOneWallet("ten minutes of YouTube");
    EXPECT_GT(file("account.json").value("updated_at").toDouble(), before) << "the account file says it changed";

    const QString pass = ask("intent", {{"item", "pass.15"}}).value("intent").toObject().value("intent_id").toString();
    ask("spend", {{"intent", pass}});
    expectOneWallet("a scrolling pass");

    ask("refund", {{"purchase", "pur_offer"}});
    expectOneWallet("a refund");
}

TEST_F(StandInFiguresTest, TheHistoryHoldsTheDaysTheStatisticsCount)
{
    const QJsonObject history = file("state.json").value("history").toObject();
    ASSERT_FALSE(history.isEmpty());
    const QDate today = QDate::currentDate();
    const QString todayKey = today.toString(Qt::ISODate);
    // Today is the day's use: YouTube's fifteen minutes, all used up.
    ASSERT_TRUE(history.contains(todayKey));
    EXPECT_EQ(history.value(todayKey).toObject().value("yt").toDouble(), 900);

    const NVOnTrack::History days = NVOnTrack::days(history);
    const QString first = history.constBegin().key();
    const ControlReply summaryReply = Engine::control("account", {{"op", "summary"}}, "yt", 35).reply.value_or(ControlReply{});
    const QJsonObject summary = summaryReply.json.value("summary").toObject();
    ASSERT_FALSE(summary.isEmpty()) << text(summaryReply.json);
    EXPECT_EQ(summary.value("time_reclaimed_week").toObject().value("baseline_week").toString(), weekKey(QDate::fromString(first, Qt::ISODate)))
        << "the first week is the history's";
    EXPECT_EQ(summary.value("good_days").toInteger(), NVOnTrack::daysAllTime(days, first, todayKey, 900, 900));
    // The engine's grid judges each day within the limit or over it as the
    // application's own grid does, and its streak counts the days on track.
    QSet<QString> kinds;
    for (const QJsonValue& cell : summary.value("grid").toArray()) {
        const QString day = cell.toObject().value("day").toString();
        if (day == todayKey)
            continue;
        const bool within = DayUsage::from(day, {}, history.value(day).toObject()).within(900, 900);
        const bool onTrack = NVOnTrack::status(days.value(day), 900, 900) == NVOnTrack::Status::onTrack;
        EXPECT_EQ(cell.toObject().value("status").toString(), within ? "within" : "over") << day.toStdString();
        kinds << QString::fromLatin1(within ? "within" : onTrack ? "on track, not within" : "neither");
    }
    EXPECT_EQ(kinds.size(), 3) << "the last week holds every kind of day";
    qint64 run = 0;
    for (QDate d = today.addDays(-1); run < 60 && NVOnTrack::status(days.value(d.toString(Qt::ISODate)), 900, 900) == NVOnTrack::Status::onTrack;
         d = d.addDays(-1))
        ++run;
    EXPECT_EQ(summary.value("streak").toInteger(), run) << "the days on track up to yesterday";
    // This week's and last week's reports count the history's minutes.
    for (const QDate& inWeek : {today, today.addDays(-7)}) {
        const ControlReply reply = Engine::control("account", {{"op", "weekly-report"}, {"week", weekKey(inWeek)}}, "yt", 35)
                                       .reply.value_or(ControlReply{});
        for (const QJsonValue& d : reply.json.value("report").toObject().value("days").toArray()) {
            const QString day = d.toObject().value("day").toString();
            if (day > todayKey)
                continue;
            const QJsonObject entry = history.value(day).toObject();
            EXPECT_EQ(d.toObject().value("total_minutes").toInteger(),
                      qint64(entry["yt"].toDouble() + entry["ig"].toDouble() + entry["vert"].toDouble()) / 60)
                << day.toStdString();
        }
    }
}
