/*
 * Checks how a one-line clock ledger is parsed and turned into the skew that holds now. A ledger
 * has a boot identifier, a moment and a skew in seconds. `parse` either yields all three or
 * nothing, and `liveSkew` corrects the recorded skew by how far the boot moment has moved since.
 * The last checks take the same route from a file in an engine folder, where a missing or broken
 * ledger counts as a skew of 0.
 */
#include "core/install/RemovalClock.h"

#include "support/EngineFolder.h"

#include <gtest/gtest.h>

using namespace nv;

// Spaces, tabs and newlines separate fields, and fields after the third are ignored. The moment
// must be a whole number that is not negative, while the skew may be below zero. A carriage return
// is no separator, so it spoils the number it sticks to.
TEST(RemovalClockTest, ReadsTheLedgerLine)
{
    const struct {
        const char* text;
        std::optional<RemovalClock::Ledger> ledger;
    } cases[] = {
        {"A1B2-C3 900 45", RemovalClock::Ledger{QStringLiteral("A1B2-C3"), 900, 45}},
        {"\t A1B2-C3 \t 900\n\n-30 extra fields\n", RemovalClock::Ledger{QStringLiteral("A1B2-C3"), 900, -30}},
        {"A1B2-C3 +900 +45", RemovalClock::Ledger{QStringLiteral("A1B2-C3"), 900, 45}},
        {"A1B2-C3 900", std::nullopt},
        {"A1B2-C3 -900 45", std::nullopt},
        {"A1B2-C3 1.5 45", std::nullopt},
        {"A1B2-C3 1.7e9 45", std::nullopt},
        {"A1B2-C3 900 4.5", std::nullopt},
        {"A1B2-C3 900 45\r\n", std::nullopt},
        {"A1B2-C3 99999999999999999999 45", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemovalClock::parse(QString::fromUtf8(c.text)), c.ledger) << c.text;
}

TEST(RemovalClockTest, ATextWithABrokenSurrogatePairIsNoLedger)
{
    // Extra fields are ignored, but a lone surrogate in one still voids the whole text. The emoji
    // below is a proper pair and does no harm.
    EXPECT_EQ(RemovalClock::parse(QStringLiteral("A1B2-C3 900 45 x") + QChar(0xDC00)), std::nullopt);
    EXPECT_EQ(RemovalClock::parse(QStringLiteral("A1B2-C3 900 45 \U0001F600")),
              RemovalClock::Ledger(QStringLiteral("A1B2-C3"), 900, 45));
}

TEST(RemovalClockTest, LiveSkewWithinAndAcrossBoots)
{
    const RemovalClock::Ledger ahead{QStringLiteral("A1B2-C3"), 900, 45};
    const RemovalClock::Ledger behind{QStringLiteral("A1B2-C3"), 900, -30};
    const QString boot = QStringLiteral("A1B2-C3");
    // Within one boot the drift is the boot moment less the recorded one: 1000 - 900 adds 100 to
    // 45 and gives 145, and 800 - 900 gives -55. A drift of 60 is still ignored. Without a boot
    // moment the recorded skew stands.
    const struct {
        std::optional<RemovalClock::Ledger> ledger;
        std::optional<QString> bootID;
        std::optional<double> bootMoment;
        double skew;
    } cases[] = {
        {std::nullopt, boot, 1000, 0},
        {ahead, boot, 1000, 145},  // the clock was set 100 s forward since the ledger
        {ahead, boot, 960, 45},    // 60 s is no drift
        {ahead, boot, 800, -55},
        {ahead, boot, std::nullopt, 45},
        {behind, boot, std::nullopt, -30},
        {behind, QStringLiteral("a1b2-c3"), 1000, 0}, // another boot: behind counts as 0
        {ahead, QStringLiteral("OTHER"), 1000, 45},
        {behind, std::nullopt, 1000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemovalClock::liveSkew(c.ledger, c.bootID, c.bootMoment), c.skew)
            << (c.bootID ? c.bootID->toStdString() : "-") << " " << c.bootMoment.value_or(-1);

    // From the engine folder: no ledger, a broken one, one from another boot.
    test::EngineFolder folder;
    EXPECT_EQ(RemovalClock::liveSkew(0, folder.paths()), 0);
    folder.file(QStringLiteral("clock-ledger"), "A1B2-C3 900");
    EXPECT_EQ(RemovalClock::liveSkew(0, folder.paths()), 0);
    // A ledger from another boot keeps a skew that is ahead, so 45 survives although the
    // identifier does not match.
    folder.file(QStringLiteral("clock-ledger"), "not-this-boot 900 45\n");
    EXPECT_EQ(RemovalClock::liveSkew(0, folder.paths()), 45);
    folder.dataFile(QStringLiteral("clock-ledger"), "not-this-boot 900 99\n");
    EXPECT_EQ(RemovalClock::liveSkew(0, folder.paths()), 45) << "only the top folder holds the ledger";
}
