/*
 * Checks how the text of an uninstall request becomes a phase: waiting, open or none. The text
 * holds a request time and optionally a wait in seconds, and UninstallPhase::of() compares them
 * with the current time after taking off the clock skew. The tests sit on the exact second where
 * one phase gives way to the next, then cover early removal, reading the request from a folder and
 * the number format on its own.
 */
#include "core/protection/UninstallPhase.h"

#include "support/EngineFolder.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

constexpr double kRequested = 1'800'000'000;

QDateTime uninstallAt(double s)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(s * 1000), Qt::UTC);
}

// Fixed notation with no decimals writes 1800000000, where QString::number() would by default give
// 1.8e+09.
QString text(double a)
{
    return QString::number(a, 'f', 0);
}

} // namespace

TEST(UninstallPhaseTest, PhasesOfARequest)
{
    struct Case {
        const char* name;
        QString raw;
        double now;
        // Seconds the wall clock runs ahead of the engine's. It is taken off now before comparing
        // and added to the time shown: now at +7199 with a skew of 3600 is +3599 for the engine,
        // still waiting, and the opening is shown at 3600 + 3600 = +7200.
        double skew;
        UninstallPhase expected;
    };
    const QString one = text(kRequested);
    const QString two = text(kRequested) + QStringLiteral("\n600\n");
    // Each phase includes its first second and excludes its last: with one number +3599 waits,
    // +3600 is open and +14400 is none. With two numbers the window closes at 600 + 5400 = +6000.
    const QList<Case> cases{
        {"one number: an hour's wait", one, kRequested + 3599, 0, UninstallPhase::waiting(uninstallAt(kRequested + 3600))},
        {"then open for three hours", one, kRequested + 3600, 0, UninstallPhase::open(uninstallAt(kRequested + 14400))},
        {"then none", one, kRequested + 14400, 0, UninstallPhase::none()},
        {"two numbers: their wait", two, kRequested + 599, 0, UninstallPhase::waiting(uninstallAt(kRequested + 600))},
        {"and a window of 5,400 s", two, kRequested + 600, 0, UninstallPhase::open(uninstallAt(kRequested + 6000))},
        {"closed after it", two, kRequested + 6000, 0, UninstallPhase::none()},
        {"a word before the numbers is skipped", QStringLiteral("requested ") + two, kRequested + 600, 0,
         UninstallPhase::open(uninstallAt(kRequested + 6000))},
        {"empty file", QString(), kRequested, 0, UninstallPhase::none()},
        {"only words", QStringLiteral("soon later"), kRequested, 0, UninstallPhase::none()},
        // The wall clock moved an hour ahead: the engine's wait is unchanged and
        // the opening shown moves an hour later on the wall clock.
        {"clock moved forward", one, kRequested + 3600 + 3599, 3600, UninstallPhase::waiting(uninstallAt(kRequested + 7200))},
        {"clock moved forward, open", one, kRequested + 7200, 3600, UninstallPhase::open(uninstallAt(kRequested + 18000))},
        {"a skew that is not a number is none", one, kRequested + 3599, std::nan(""), UninstallPhase::waiting(uninstallAt(kRequested + 3600))},
        {"a time no date can hold is nothing requested", QStringLiteral("1e300"), kRequested, 0, UninstallPhase::none()},
        {"infinity is no number", QStringLiteral("inf 600"), kRequested, 0, UninstallPhase::none()},
        {"a wait beyond any date is nothing requested", one + QStringLiteral(" 1e300"), kRequested, 0, UninstallPhase::none()},
        {"a negative request time is nothing requested", QStringLiteral("-5"), kRequested, 0, UninstallPhase::none()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UninstallPhase::of(c.raw, c.now, c.skew), c.expected) << c.name;
}

TEST(UninstallPhaseTest, EarlyRemoval)
{
    // With a second number of 1, early removal runs from +1 up to but not including 1 + 5400 =
    // +5401.
    const QString raw = text(kRequested) + QStringLiteral(" 1");
    EXPECT_FALSE(UninstallPhase::early(raw, kRequested + 0.5, 0));
    EXPECT_TRUE(UninstallPhase::early(raw, kRequested + 1, 0));
    EXPECT_TRUE(UninstallPhase::early(raw, kRequested + 5400, 0));
    EXPECT_FALSE(UninstallPhase::early(raw, kRequested + 5401, 0));
    // Engine time is 8600 - 3600 = +5000, inside the window. Without taking off the skew, +8600
    // would be past its end.
    EXPECT_TRUE(UninstallPhase::early(raw, kRequested + 3600 + 5000, 3600)) << "in engine time";
    // Ten seconds is past a wait of 2 as well, so an elapsed wait isn't enough to make a removal
    // early.
    EXPECT_FALSE(UninstallPhase::early(text(kRequested) + QStringLiteral(" 2"), kRequested + 10, 0));
    EXPECT_FALSE(UninstallPhase::early(text(kRequested), kRequested + 10, 0));
}

TEST(UninstallPhaseTest, ReadsTheRequestFile)
{
    test::EngineFolder folder;
    EXPECT_EQ(UninstallPhase::read(kRequested, 0, folder.paths()), UninstallPhase::none());
    folder.file(QStringLiteral("uninstall.request"), text(kRequested).toUtf8() + "\n");
    EXPECT_EQ(UninstallPhase::read(kRequested + 10, 0, folder.paths()), UninstallPhase::waiting(uninstallAt(kRequested + 3600)));
    // The bytes ff and fe never occur in UTF-8, so the whole text is refused although a readable 1
    // follows. The space also ends the hex escape, which would otherwise take in the 1 as another
    // digit.
    folder.file(QStringLiteral("uninstall.request"), "\xff\xfe 1");
    EXPECT_FALSE(UninstallPhase::requestText(folder.paths())) << "not UTF-8";
}

TEST(UninstallPhaseTest, NumbersAreWholeDecimalPiecesBetweenSpacesAndLineBreaks)
{
    // A piece has to be a decimal number from end to end, so 1.2.3, 0x10 and 1,5 are dropped whole
    // and not cut down to a leading 1 or 0. Digits on one side of the point are enough, as in .5
    // and 7., but an exponent needs its digits. 1e999 is too large for a double and is skipped
    // too.
    const QList<std::pair<QString, QList<double>>> cases{
        {"1797551525 86400\n3600\r\n", {1797551525, 86400, 3600}},
        {"  -2.5 +3 .5 7. 1e3 2E-2 -.5e+1 ", {-2.5, 3, 0.5, 7, 1000, 0.02, -5}},
        // Not numbers: skipped, the rest still read.
        {"1e 1e+ e5 . + - .e1 1.2.3 0x10 1,5 ten 4", {4}},
        // A tab is not a separator, so the piece is not a number.
        {"5\t6 7", {7}},
        {"1e999 8", {8}},
        {"", {}},
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ(RemovalFiles::numbers(raw), expected) << raw.toStdString();
}
