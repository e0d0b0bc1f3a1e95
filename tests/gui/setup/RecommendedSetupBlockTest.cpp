/*
 * Checks the block that recommends limits and apps during setup, driving it the way its owner
 * would. The block reads its state from a Facts value and reports presses through Actions. In the
 * press test the owner's lambdas change the sets in Facts and pass them back with setFacts, so a
 * chip looks selected only after that round trip. The remaining tests check the limit sentence by
 * itself and the layout at the different text sizes.
 */
#include "gui/setup/RecommendedSetupBlock.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSetupChip.h"
#include "support/Screens.h"
#include "support/TextSizeLooks.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Takes seconds, as the table does, while the limit line speaks in minutes: card(900, 600) reads
// as 15 and 10 minutes.
NVSetupTable::Card card(qint64 yt, qint64 ig)
{
    NVSetupTable::Card c;
    c.id = QStringLiteral("balanced");
    c.ytSeconds = yt;
    c.igSeconds = ig;
    return c;
}

// A block for Germany with one set of apps to add.
RecommendedSetupBlock::Facts germany()
{
    RecommendedSetupBlock::Facts facts;
    facts.heading = QStringLiteral("Recommended for Germany");
    facts.table = SetupDesk::fallback();
    facts.card = card(900, 600);
    facts.tickedShorts = {QStringLiteral("YouTube Shorts"), QStringLiteral("Instagram Reels"), QStringLiteral("TikTok")};
    // The first value is the key that addChip() looks the chip up by; the app names after it are
    // joined with a middle dot in the spoken name.
    facts.chips = {{QStringLiteral("social"), {QStringLiteral("VK"), QStringLiteral("OK")}}};
    return facts;
}

} // namespace

TEST(RecommendedSetupBlockTest, TheLimitLineFollowsTheCard)
{
    const NVSetupTable& table = SetupDesk::fallback();
    // Equal limits fold into one value: 600 and 600 seconds give the single 10-minute text, while
    // 900 and 600 name each app with its own minutes.
    EXPECT_EQ(RecommendedSetupBlock::limitLine(table, card(600, 600), "en"),
              NVSetupCopy::fixedValue(table, "yt-ig", 10));
    EXPECT_EQ(RecommendedSetupBlock::limitLine(table, card(900, 600), "en"), "YouTube 15 min · Instagram 10 min a day");
    // Seconds that are not whole minutes lose the rest.
    EXPECT_EQ(RecommendedSetupBlock::limitLine(table, card(599, 900), "en"), "YouTube 9 min · Instagram 15 min a day");
    // With no card there is still a line to show, and it falls back to the text for 10 minutes.
    EXPECT_EQ(RecommendedSetupBlock::limitLine(table, std::nullopt, "en"),
              QuobiLocale::text("limits2.min", {QuobiStrings::Arg::number(10)}, "en"));
}

TEST(RecommendedSetupBlockTest, ChipsReportPressesAndShowTheOwnersAnswers)
{
    // The lambdas below hold facts and block by reference. Both are declared first because the
    // actions must exist before the block can be built, and block is filled in before anything is
    // pressed.
    RecommendedSetupBlock::Facts facts = germany();
    RecommendedSetupBlock* block = nullptr;
    // The owner toggles its sets and hands the block its answers again, as the first-run model does.
    RecommendedSetupBlock::Actions actions;
    actions.togglePull = [&](const QString& id) {
        facts.pulls.contains(id) ? void(facts.pulls.remove(id)) : void(facts.pulls.insert(id));
        block->setFacts(facts);
    };
    actions.toggleAdded = [&](const QString& c) {
        facts.added.contains(c) ? void(facts.added.remove(c)) : void(facts.added.insert(c));
        block->setFacts(facts);
    };
    QWidget window;
    nvFill(&window, NVRoleKey::canvas);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(24, 24, 24, 24);
    block = new RecommendedSetupBlock(facts, actions);
    column->addWidget(block);
    window.resize(640, 720);
    window.show();

    // The expected row joins the ticked names in the order Facts lists them, followed by the
    // translated ending.
    EXPECT_EQ(block->tickedRows().at(1), "YouTube Shorts · Instagram Reels · TikTok: " + nv::tr("mac.setup.oneClip"));
    EXPECT_EQ(block->pullsNote()->text(), nv::tr("mac.setup.pullsLine"));
    // The pull chips are always YouTube then Instagram.
    ASSERT_NE(block->pullChip("yt"), nullptr);
    EXPECT_LT(block->pullChip("yt")->x(), block->pullChip("ig")->x());

    // The click runs togglePull, which puts "ig" into facts.pulls and calls setFacts. The checks
    // below follow that path: first the owner's set, then the chip, then the note, which changes
    // its wording once a pull is chosen.
    QTest::mouseClick(block->pullChip("ig"), Qt::LeftButton);
    EXPECT_EQ(facts.pulls, QSet<QString>{"ig"});
    EXPECT_TRUE(block->pullChip("ig")->isSelected());
    EXPECT_EQ(block->pullsNote()->text(), nv::tr("mac.setup.pullsOn"));
    // The keyboard presses a chip too.
    block->addChip("social")->setFocus();
    QTest::keyClick(block->addChip("social"), Qt::Key_Space);
    EXPECT_TRUE(block->addChip("social")->isSelected());
    EXPECT_EQ(block->addChip("social")->accessibleName(),
              QuobiLocale::text("setup2.apps.added", {QuobiStrings::Arg::text("VK · OK")}, QuobiLocale::current()));
    // A screen reader must hear the chip as checked too, so the state is read through the
    // accessibility interface and not only from the widget.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(block->addChip("social"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().checked);

    QTest::qWait(20);
    // heightForWidth() is -1 when the layout has no height that depends on width; the window then
    // keeps 720.
    window.resize(640, window.heightForWidth(640) > 0 ? window.heightForWidth(640) : 720);
    for (const bool dark : {false, true}) {
        NVScope::on(&window).set({.dark = dark});
        QTest::qWait(20);
        test::saveScreen(&window, dark ? QStringLiteral("onboarding-recommended-dark") : QStringLiteral("onboarding-recommended"));
    }

    // Without chips the add-apps group is absent.
    facts.chips.clear();
    // The same block is updated in place, so setFacts must also take away chips that an earlier
    // call had made.
    block->setFacts(facts);
    EXPECT_EQ(block->addChip("social"), nullptr);
}

// The notice step's column is 760 wide at every window width the window allows.
TEST(RecommendedSetupBlockTest, EveryTextSizeCutsNoTickedRow)
{
    // No actions are given here, as nothing is pressed; the block only has to lay itself out in
    // each look.
    const RecommendedSetupBlock::Facts facts = germany();
    const QStringList faults = test::faultsInEveryLook(
        [&](QWidget* window) { return new RecommendedSetupBlock(facts, {}, window); }, 760,
        QStringLiteral("onboarding-recommended-look"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
