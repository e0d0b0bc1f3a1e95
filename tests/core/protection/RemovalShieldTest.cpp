/*
 * Checks when removal protection counts as on and which switch-off date it shows. The decision
 * combines the install state, the engine version, a marker and the text of a scheduled switch-off.
 * One test passes these values in directly; the other has them read from files and then turns on a
 * demonstration, which forces the result to off.
 */
#include "core/protection/RemovalShield.h"

#include "core/install/DemoTestBuild.h"
#include "support/EngineFolder.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

constexpr double T = 1'800'000'000;

// demoRunning is set explicitly, so these cases do not depend on the demonstration state of the
// process.
RemovalShield::Input input(bool installed, qint64 version, double skew = 0)
{
    RemovalShield::Input in;
    in.installed = installed;
    in.engineVersion = version;
    in.now = T;
    in.skew = skew;
    in.demoRunning = false;
    return in;
}

} // namespace

TEST(RemovalShieldTest, MarkerOffTimeAndVersion)
{
    struct Case {
        const char* name;
        RemovalShield::Input in;
        std::optional<QString> offAt;
        bool marker;
        RemovalShield expected;
    };
    const QDateTime later = QDateTime::fromSecsSinceEpoch(qint64(T) + 600, Qt::UTC);
    // A switch-off equal to the current time has already passed. In the skew case the engine's
    // clock reads T - 3600, so a switch-off at T - 3000 is still 600 s ahead; adding the skew back
    // gives the wall time T + 600. Text that is not a usable time leaves the protection on, and a
    // line after the number is ignored.
    const QList<Case> cases{
        {"54 with the marker", input(true, 54), std::nullopt, true, {true, std::nullopt}},
        {"54 without it", input(true, 54), std::nullopt, false, {false, std::nullopt}},
        {"53 needs no marker", input(true, 53), std::nullopt, false, {true, std::nullopt}},
        {"not installed", input(false, 54), QStringLiteral("1800000600"), true, {false, std::nullopt}},
        {"switching off later", input(true, 54), QStringLiteral("1800000600\nby request"), true, {true, later}},
        {"switch-off passed", input(true, 54), QStringLiteral("1800000000"), true, {false, std::nullopt}},
        {"engine time decides, the date shows wall time", input(true, 54, 3600), QStringLiteral("1799997000"), true,
         {true, QDateTime::fromSecsSinceEpoch(qint64(T) + 600, Qt::UTC)}},
        {"zero is no switch-off", input(true, 54), QStringLiteral("0"), true, {true, std::nullopt}},
        {"a word is no switch-off", input(true, 54), QStringLiteral("soon 1800000600"), true, {true, std::nullopt}},
        {"infinity is no switch-off", input(true, 54), QStringLiteral("inf"), true, {true, std::nullopt}},
        {"a time no date can hold is no switch-off", input(true, 54), QStringLiteral("1e300"), true,
         {true, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemovalShield::of(c.in, c.offAt, c.marker), c.expected) << c.name;
}

TEST(RemovalShieldTest, ReadsTheFilesAndStaysOffDuringADemonstration)
{
    test::EngineFolder folder;
    // The marker is an empty file, so its presence is what counts.
    folder.file(QStringLiteral("removal-shield"), "");
    folder.file(QStringLiteral("removal-shield.off-at"), "1800000600\n");
    const auto shield = RemovalShield::read(input(true, 60), folder.paths());
    EXPECT_TRUE(shield.on);
    EXPECT_EQ(shield.offAt, QDateTime::fromSecsSinceEpoch(qint64(T) + 600, Qt::UTC));

    DemoTestBuild::setState(DemoTestBuild::Case::tour);
    // demoRunning stays at its default here, so the result follows the state set just above; the
    // files are the same ones that gave `on` before.
    RemovalShield::Input in;
    in.installed = true;
    in.engineVersion = 60;
    in.now = T;
    EXPECT_FALSE(RemovalShield::read(in, folder.paths()).on);
    // The state outlives this test, so it is cleared for the tests after it. The check above uses
    // EXPECT, which lets this line run even when it fails.
    DemoTestBuild::setState(std::nullopt);
}
