#include "core/money/NVSpendReturnCopy.h"
#include "core/notify/SpendReturnDesk.h"
#include "support/TempDir.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'767'225'600, Qt::UTC);

NVSpendReturn spend(const QString& id, const QString& status = "returned", std::optional<qint64> secondsAgo = {})
{
    NVSpendReturn r;
    r.intentID = id;
    r.item = "minutes.15";
    r.amountMinor = 1500;
    r.status = status;
    if (secondsAgo)
        r.at = kNow.addSecs(-*secondsAgo);
    return r;
}

struct Desk {
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    QStringList told;
    SpendReturnDesk desk{prefs, [this](const NVSpendReturn& r) { told << r.id(); }};

    QStringList observe(const QList<NVSpendReturn>& list)
    {
        QStringList out;
        for (const NVSpendReturn& r : desk.observe(list, kNow))
            out << r.id();
        return out;
    }
};

} // namespace

TEST(SpendReturnDeskTest, EachReturnIsToldOnce)
{
    Desk d;
    EXPECT_EQ(d.observe({spend("a"), spend("a"), spend("old", "returned", 86401), spend("day", "returned", 86400)}),
              (QStringList{"a:returned", "day:returned"}));
    EXPECT_EQ(d.told, (QStringList{"a:returned", "day:returned"}));
    EXPECT_TRUE(d.desk.seen().contains("old:returned"));

    // The same list again tells and writes nothing.
    const QJsonArray stored = *d.prefs.list(SpendReturnDesk::kSeenKey);
    EXPECT_TRUE(d.observe({spend("a"), spend("day", "returned", 86400)}).isEmpty());
    EXPECT_EQ(d.prefs.list(SpendReturnDesk::kSeenKey), stored);

    // A spend under review and later given back is told at each step, and
    // a restart remembers both.
    EXPECT_EQ(d.observe({spend("b", "review")}), QStringList{"b:review"});
    EXPECT_EQ(d.observe({spend("b", "returned")}), QStringList{"b:returned"});
    SpendReturnDesk again(d.prefs, [](const NVSpendReturn&) { ADD_FAILURE(); });
    EXPECT_TRUE(again.observe({spend("b", "review"), spend("b", "returned")}, kNow).isEmpty());
}

TEST(SpendReturnDeskTest, TheCapForgetsOnlyReturnsNoLongerListed)
{
    Desk d;
    QList<NVSpendReturn> many;
    for (int i = 0; i < 201; ++i)
        many << spend(QStringLiteral("s%1").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(d.observe(many).size(), 201);

    // Still listed, so still remembered: the next change tells only the new one.
    many << spend("t");
    EXPECT_EQ(d.observe(many), QStringList{"t:returned"});
    EXPECT_EQ(d.desk.seen().size(), 202);

    // Once they drop out of the list, the oldest keys go first.
    EXPECT_EQ(d.observe({spend("u")}), QStringList{"u:returned"});
    const QSet<QString> kept = d.desk.seen();
    EXPECT_EQ(kept.size(), SpendReturnDesk::kKeep);
    EXPECT_TRUE(kept.contains("u:returned"));
    EXPECT_FALSE(kept.contains("s000:returned"));
}

TEST(SpendReturnDeskTest, Texts)
{
    NVSpendReturn r = spend("a");
    r.currency = "usd";
    EXPECT_EQ(NVSpendReturnCopy::title(r), "15 minutes was given back");
    EXPECT_EQ(NVSpendReturnCopy::body(r), "$15.00 is back in your wallet.");
    r.to = "payment_method";
    r.currency = "XYZ";
    r.item = "pass.30";
    EXPECT_EQ(NVSpendReturnCopy::title(r), "30-minute pass was given back");
    EXPECT_EQ(NVSpendReturnCopy::body(r), "XYZ1500 goes back to how you paid.");
    r.status = "review";
    r.item = "break";
    EXPECT_EQ(NVSpendReturnCopy::title(r), "Deep Focus break is under review");
    EXPECT_EQ(NVSpendReturnCopy::body(r), "We're checking this spend. You'll hear from us soon.");
    r.item = "custom";
    EXPECT_EQ(NVSpendReturnCopy::title(r), "custom is under review");
}
