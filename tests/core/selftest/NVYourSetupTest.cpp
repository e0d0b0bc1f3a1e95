/*
 * Checks the setup page's fixed tables and the reading of self-check results from a report. The
 * feature rows carry text keys and a level, which the spoken form turns into one sentence chain,
 * so the tests look at the keys first and then at the texts behind them. The last test passes raw
 * JSON objects through the reader and compares the checks that survive.
 */
#include "core/l10n/NVText.h"
#include "core/selftest/NVSelfCheck.h"
#include "core/selftest/NVYourSetup.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;
using L = NVYourSetup::Level;

TEST(NVYourSetupTest, TheFeatureTableIsFixedAndTheWalletRowFollowsTheBuild)
{
    const QList<NVYourSetup::Row> rows = NVYourSetup::features();
    ASSERT_EQ(rows.size(), 10);
    const QList<L> levels{L::works, L::works, L::works, L::works, L::works, L::works, L::partly, L::works, L::notHere, L::notHere};
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].level, levels[i]) << rows[i].key.toStdString();
    EXPECT_EQ(rows[4].key, "mac.yourSetup.f.wallet");
    EXPECT_FALSE(rows[4].whyKey);

    // Without the wallet the table does not promise it.
    const QList<NVYourSetup::Row> without = NVYourSetup::features(false);
    EXPECT_EQ(without[4], (NVYourSetup::Row{"mac.yourSetup.f.wallet", L::notHere, QString("mac.yourSetup.f.walletWhy")}));
    // The wallet row is lowered in place, not removed, so both tables pair up index by index and
    // differ at 4 alone.
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(without[i] == rows[i], i != 4) << i;
}

TEST(NVYourSetupTest, SpokenRowsJoinFeatureLevelAndReason)
{
    const QList<NVYourSetup::Row> rows = NVYourSetup::features();
    struct Case {
        qsizetype row;
        QString spoken;
    };
    // Row 0 has no reason and ends after its level; rows 6 and 8 add theirs. The expected text
    // calls tr() without a language while spoken() gets "en", so both must resolve to the same
    // one.
    const Case cases[] = {
        {0, tr("mac.yourSetup.f.shorts") + ". " + tr("mac.yourSetup.works")},
        {6, tr("mac.yourSetup.f.deep") + ". " + tr("mac.yourSetup.partly") + ". " + tr("mac.yourSetup.f.deepWhy")},
        {8, tr("mac.yourSetup.f.apps") + ". " + tr("mac.yourSetup.notHere") + ". " + tr("mac.yourSetup.f.appsWhy")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NVYourSetup::spoken(rows[c.row], "en"), c.spoken);
    // Every key of the table has its own text (none falls back to the key).
    for (const NVYourSetup::Row& row : NVYourSetup::features(false)) {
        // Walking features(false) also covers the wallet's reason, which the default table leaves
        // out.
        EXPECT_NE(tr(row.key), row.key);
        EXPECT_NE(tr(NVYourSetup::levelKey(row.level)), NVYourSetup::levelKey(row.level));
        if (row.whyKey) {
            EXPECT_NE(tr(*row.whyKey), *row.whyKey);
        }
    }
}

TEST(NVYourSetupTest, SixWaysAroundInTheRoutesOrder)
{
    const QStringList expected{"mac.yourSetup.route.liteClients", "mac.yourSetup.route.reinstall",
                               "mac.yourSetup.route.secondAccount", "mac.yourSetup.route.vpn",
                               "mac.yourSetup.route.virtualMachines", "mac.yourSetup.route.iphoneMirroring"};
    EXPECT_EQ(NVYourSetup::aroundKeys(), expected);
    // This computer's texts say nothing of another platform.
    for (const QString& key : expected) {
        // The match is case-sensitive and finds parts of words, so a text with "Machine"
        // capitalised would fail here too, while "machine" passes.
        EXPECT_FALSE(tr(key).contains("Mac")) << tr(key).toStdString();
        EXPECT_NE(tr(key), key);
    }
}

TEST(NVYourSetupTest, SelfChecksFromTheReportAreReadWithCaps)
{
    // Malformed JSON would give an empty object, which has no name and would be dropped like the
    // third entry below.
    const auto object = [](const char* json) { return QJsonDocument::fromJson(json).object(); };
    const QList<QJsonObject> checks{
        object(R"({"name": "proxy", "result": "pass"})"),
        object(R"({"name": "  certificate\n", "result": "fail", "detail": "not trusted"})"),
        object(R"({"result": "fail"})"),
        object(R"({"name": 7, "result": "fail"})"),
        object(R"({"name": "dns", "result": "FAIL"})"),
    };
    // Six objects give four checks: the two without a usable result or name need telling apart.
    // The one with no name is dropped, while "FAIL" in capitals is kept but is not a problem.
    // Names are trimmed, and a missing detail stays empty.
    const QList<NVSelfCheck> read = NVSelfCheck::list(checks);
    // Names are read leniently (a number names its check); only "fail" is a problem.
    const QList<NVSelfCheck> expected{{"proxy", false, std::nullopt}, {"certificate", true, QString("not trusted")},
                                      {"7", true, std::nullopt}, {"dns", false, std::nullopt}};
    EXPECT_EQ(read, expected);

    // The sizes must stay at or above the caps: with kMaxChecks over 200 or kMaxName over 500 the
    // comparisons below would fail without any cap being reached.
    const QList<QJsonObject> many(200, QJsonObject{{"name", QString(500, 'x')}, {"result", "fail"}});
    const QList<NVSelfCheck> capped = NVSelfCheck::list(many);
    EXPECT_EQ(capped.size(), NVSelfCheck::kMaxChecks);
    EXPECT_EQ(capped[0].name.size(), NVSelfCheck::kMaxName);
}
