/*
 * Checks how the engine's health report becomes a list of problems and, separately, an alarm. A
 * helper starts from a healthy report, overlays the fields a test names and runs the result
 * through the real parser. Whether to alarm depends on the report, its age at the given moment and
 * the run of bad reports counted by NVHealthDebounce. That count has to be updated with note()
 * before alarm() is asked, so the order in which reports are noted is part of what is tested.
 */
#include "core/protection/Health.h"

#include "core/protection/NVHealthDebounce.h"
#include "support/EngineFolder.h"
#include "support/EngineStateFixture.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

constexpr double N = 1'800'000'000;

// Keys given in `changes` replace those of the healthy report, because QJsonObject::insert
// overwrites an existing key.
Health report(double checked, std::initializer_list<std::pair<const char*, QJsonValue>> changes = {})
{
    QJsonObject o = test::healthyReport(checked);
    for (const auto& [key, value] : changes)
        o.insert(QLatin1String(key), value);
    return Health::parse(o);
}

} // namespace

TEST(HealthTest, ReadsTheReport)
{
    test::EngineFolder folder;
    EXPECT_FALSE(Health::load(folder.paths()));
    // Valid JSON that is not an object gives no report, just like a missing file.
    folder.file(QStringLiteral("health.json"), "[true]");
    EXPECT_FALSE(Health::load(folder.paths()));

    QJsonObject o = test::healthyReport(N);
    // A fractional count is cut, not rounded: 3.9 reads as 3.
    o.insert(QStringLiteral("custom_count"), 3.9);
    folder.json(QStringLiteral("health.json"), o);
    // Only the top engine folder holds the report.
    folder.dataJson(QStringLiteral("health.json"), QJsonObject());
    const auto h = Health::load(folder.paths());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->checked, QDateTime::fromSecsSinceEpoch(qint64(N), Qt::UTC));
    EXPECT_EQ(h->customCount, 3);
    EXPECT_EQ(h->engineVersion, QStringLiteral("54"));
    EXPECT_TRUE(h->problems().isEmpty());

    EXPECT_FALSE(report(N, {{"proxy_up", QStringLiteral("true")}}).proxyUp) << "text is not a boolean";
    // A number too large for the count gives 0 rather than an overflowed value, and a number
    // written as text is not converted.
    EXPECT_EQ(report(N, {{"custom_count", 1e300}}).customCount, 0);
    EXPECT_EQ(report(N, {{"custom_count", QStringLiteral("4")}}).customCount, 0);
    // An unreadable time becomes the epoch, which makes the report look very old and therefore
    // stale instead of fresh.
    EXPECT_EQ(report(N, {{"checked", QStringLiteral("1800000000")}}).checked.toSecsSinceEpoch(), 0);
    EXPECT_EQ(report(N, {{"checked", 1e300}}).checked.toSecsSinceEpoch(), 0);
}

TEST(HealthTest, ProblemsInTheirOrder)
{
    // QJsonObject does not keep insertion order, so the order expected below comes from problems()
    // itself. Nine fields change but eight lines result: `strict` adds none of its own.
    const Health broken = report(N, {{"proxy_up", false}, {"proxy_loaded", false}, {"proxy_settings", false},
                                     {"cert_trusted", false}, {"pf_rules", false}, {"family_dns", true},
                                     {"hosts_tiktok", false}, {"vpn_active", true}, {"strict", true}});
    EXPECT_EQ(broken.problems(),
              (QStringList{QStringLiteral("The filter engine is not answering"),
                           QStringLiteral("The filter service is not loaded"),
                           QStringLiteral("System proxy setting is off on a network service"),
                           QStringLiteral("HTTPS certificate is not trusted"),
                           QStringLiteral("Firewall rules (QUIC / strict mode) are not active"),
                           QStringLiteral("Family DNS is not set on a network service"),
                           QStringLiteral("TikTok block is missing from /etc/hosts"),
                           QStringLiteral("A VPN is routing traffic right now")}));
    // With family DNS switched off, a failing DNS check is not a problem.
    EXPECT_TRUE(report(N, {{"family_dns", false}, {"dns_ok", false}}).problems().isEmpty());
    EXPECT_EQ(report(N, {{"pf_enabled", false}}).problems().size(), 1);
}

TEST(HealthTest, ADeadProxyAlarmsAtOnceWhileFresh)
{
    NVHealthDebounce debounce;
    // At N this report is 149 s old and still fresh; one second later it is 150 s old and no
    // longer counts.
    const Health dead = report(N - 149, {{"proxy_up", false}});
    debounce.note(dead);
    // One bad report is enough here, since a dead proxy does not wait for a second one.
    EXPECT_EQ(debounce.badInARow, 1);
    EXPECT_TRUE(Health::alarm(dead, debounce, N));
    EXPECT_FALSE(Health::alarm(dead, debounce, N + 1)) << "150 s old is stale";
    EXPECT_TRUE(Health::alarm(report(N + 60, {{"proxy_up", false}}), debounce, N)) << "dated ahead is fresh";
    EXPECT_FALSE(Health::alarm(report(0, {{"proxy_up", false}}), debounce, N)) << "no time: 1970";
    EXPECT_FALSE(Health::alarm(std::nullopt, debounce, N));
}

TEST(HealthTest, OtherFaultsAlarmOnTheSecondReportInARow)
{
    // One reading of the report, with the count and the alarm expected right after it.
    struct Step {
        std::optional<Health> report;
        int badInARow;
        bool alarm;
    };
    const auto bad = [](double checked) { return report(checked, {{"cert_trusted", false}}); };
    // The steps share one debounce, so each expectation builds on the steps before it. The count
    // follows the report's `checked` time: N - 20 three times stays at 1, and N - 10 takes it to
    // 2, which raises the alarm.
    const QList<Step> steps{
        {bad(N - 20), 1, false},
        {bad(N - 20), 1, false}, // the same report read again counts once
        {bad(N - 20), 1, false},
        {bad(N - 10), 2, true},
        {report(N - 5), 0, false}, // a good report resets the count
        {bad(N - 4), 1, false},
        {std::nullopt, 0, false}, // a missing report resets it too
        {bad(N - 3), 1, false},
        {bad(N - 2), 2, true},
        {report(N - 1, {{"vpn_active", true}, {"hosts_tiktok", false}}), 0, false}, // not an alarm fault
    };
    NVHealthDebounce debounce;
    int i = 0;
    for (const Step& s : steps) {
        // Noted first, because alarm() reads the count this call leaves behind.
        debounce.note(s.report);
        EXPECT_EQ(debounce.badInARow, s.badInARow) << "step " << i;
        EXPECT_EQ(Health::alarm(s.report, debounce, N), s.alarm) << "step " << i;
        ++i;
    }
}

TEST(HealthTest, FamilyDnsCountsOnlyWhenSwitchedOn)
{
    // A failed DNS check makes the report bad only together with family_dns; either field alone
    // would not tell the cases apart.
    EXPECT_FALSE(report(N, {{"family_dns", false}, {"dns_ok", false}}).isBad());
    EXPECT_TRUE(report(N, {{"family_dns", true}, {"dns_ok", false}}).isBad());
    EXPECT_FALSE(report(N, {{"family_dns", true}, {"dns_ok", true}}).isBad());
}
