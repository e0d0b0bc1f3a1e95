/*
 * Checks the streak card and the note card on a page: how many feathers light up, what a tap on
 * the feather sets off, and how the cards answer the mouse, keyboard and accessibility. Most
 * streak tests go through CardOnPage, which puts a card beside a toast host sharing its memory and
 * timing, so a secret found by a tap shows up as a toast. Spins and toasts run on driver time,
 * which a test must advance before it can see them end.
 */
#include "gui/mascot/TodayStreakCardView.h"

#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/SceneToy.h"
#include "gui/mascot/TodayNoteCardView.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "gui/design/NVRootModifier.h"
#include "support/SharedBaseline.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

namespace {

// A card on a page with the memory's toast host, driven by hand.
struct CardOnPage {
    // The order matters: page is declared after the driver, sounds and memory and so is destroyed
    // before them, taking along the card and host that use them. Those two are plain pointers to
    // children of the page.
    SceneDriver driver;
    SceneSounds sounds;
    QuobiMemory memory{nullptr};
    std::unique_ptr<QWidget> page{galleryCanvas(false)};
    TodayStreakCardView* card;
    SceneToastHost* host;
    int opened = 0;

    explicit CardOnPage(int streak)
    {
        sounds.player->setActive(true);
        page->resize(480, 260);
        card = new TodayStreakCardView(TodayStreakCard(streak, 9), true, [this] { ++opened; }, page.get(),
                                       driver.timing(), &memory, sounds.player.get());
        card->setGeometry(20, 20, 440, card->sizeHint().height());
        // The host takes its delays from the same driver as the card, so advancing it ends toasts
        // as well as spins.
        host = new SceneToastHost(page.get(), &memory, driver.timing().later);
        page->show();
        // The feather's frames run only while the window is looked at.
        QApplication::setActiveWindow(page.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        // Brings the shared activity up to date at once, so the check below does not depend on
        // when it would notice the active window by itself.
        SceneActivity::shared().update();
        EXPECT_TRUE(SceneActivity::shared().visible());
    }
};

// Counts the small feathers that are not faded.
int lit(const TodayStreakCardView& card)
{
    int n = 0;
    for (const ScenePicture* f : card.smallFeathers())
        n += f->faded() ? 0 : 1;
    return n;
}

} // namespace

// The number and "days in a row" share one baseline at every text size.
TEST(TodayStreakCardViewTest, TheNumberAndItsWordsShareABaseline)
{
    for (DynamicTypeSize size :
         {DynamicTypeSize::large, DynamicTypeSize::accessibility2, DynamicTypeSize::accessibility5}) {
        CardOnPage on(11);
        nvRoot(on.page.get(), size);
        // The card grows with the text, so its height is asked for again at the width in use, 440
        // of the page's 480 with 20 on either side. Qt answers -1 when a widget has no height for
        // width, and the size hint is then used.
        const int tall = on.card->heightForWidth(440);
        on.card->setGeometry(20, 20, 440, tall > 0 ? tall : on.card->sizeHint().height());
        QApplication::processEvents();
        const std::optional<qreal> gap = baselineGap(on.card, QStringLiteral("days"));
        // The gap is optional and has to be there before it is read; one pixel of difference is
        // let through for rounding.
        ASSERT_TRUE(gap) << int(size);
        EXPECT_LE(*gap, 1) << int(size);
    }
}

TEST(TodayStreakCardViewTest, OneFeatherLitPerDayOfTheRunsWeek)
{
    // A full week stays lit on its last day instead of going dark: 7 and 14 light all seven, while
    // 9 is two days into the next week and lights 2. Zero and negative runs light none.
    const struct {
        int streak, lit;
    } cases[] = {{0, 0}, {-2, 0}, {1, 1}, {6, 6}, {7, 7}, {9, 2}, {14, 7}};
    // One card serves all the cases, so going from 7 to 9 also shows that setCard() fades feathers
    // again, not only lights them.
    CardOnPage page(0);
    for (const auto& c : cases) {
        page.card->setCard(TodayStreakCard(c.streak, 9));
        EXPECT_EQ(lit(*page.card), c.lit) << c.streak;
        EXPECT_EQ(page.card->smallFeathers().size(), 7);
    }
    // The last case left all seven lit, so this is a real change from full to empty.
    page.card->setCard(TodayStreakCard(0, 9));
    for (const ScenePicture* f : page.card->smallFeathers())
        EXPECT_TRUE(f->faded());
}

TEST(TodayStreakCardViewTest, ATapSpinsSparklesAndFindsTheShinySecret)
{
    CardOnPage page(3);
    QTest::mouseClick(page.card->feather(), Qt::LeftButton);
    EXPECT_TRUE(page.sounds.player->touched()) << "the first touch lets mood music start";
    EXPECT_TRUE(page.card->spinning());
    EXPECT_TRUE(page.card->feather()->animating());
    EXPECT_FALSE(page.card->fx().particles().isEmpty());
    EXPECT_EQ(page.sounds.played, QStringList{QStringLiteral("sparkle")});
    EXPECT_TRUE(page.memory.found().contains(QStringLiteral("shiny")));
    EXPECT_TRUE(page.host->shown()) << "the find's toast";
    EXPECT_EQ(page.opened, 0) << "the feather does not open the streak page";

    // The second tap comes at 0.5 s. At 1.0 s the first spin's time is up but the second is still
    // turning, and at 1.5 s that one is over too. A spin therefore lasts more than half a second
    // and at most one.
    page.driver.advance(0.5);
    QTest::mouseClick(page.card->feather(), Qt::LeftButton);
    page.driver.advance(0.5);
    EXPECT_TRUE(page.card->spinning()) << "the first spin's timer ends nothing of the second";
    page.driver.advance(0.5);
    EXPECT_FALSE(page.card->spinning());
    // Leaves the toast and the sparkles time to go; until both are over the card may still need
    // frames.
    page.driver.advance(5);
    EXPECT_FALSE(page.host->shown());
    EXPECT_FALSE(page.card->feather()->animating()) << "a resting card draws no frames";

    // The space bar must do the same as a click. This is the third sparkle, but the secret was
    // found on the first tap, so no toast comes up again.
    page.card->feather()->setFocus();
    QTest::keyClick(page.card->feather(), Qt::Key_Space);
    EXPECT_TRUE(page.card->spinning());
    EXPECT_FALSE(page.card->fx().particles().isEmpty());
    EXPECT_EQ(page.sounds.played.count(QStringLiteral("sparkle")), 3);
    EXPECT_FALSE(page.memory.toast());
    EXPECT_FALSE(page.host->shown());
}

TEST(TodayStreakCardViewTest, ReducedMotionEndsTheSpinAfterAThirdOfASecond)
{
    CardOnPage page(3);
    nvScope(page.card, {.forceReduceMotion = true});
    // Lets the new scope reach the card before the tap.
    QApplication::processEvents();
    page.card->tapFeather();
    EXPECT_TRUE(page.card->fx().reduceMotion());
    // 0.29 s and then 0.31 s close in on the end of the short spin, so it lasts about 0.3 s.
    page.driver.advance(0.29);
    EXPECT_TRUE(page.card->spinning());
    page.driver.advance(0.02);
    EXPECT_FALSE(page.card->spinning());
}

TEST(TodayStreakCardViewTest, TheFeatherAndTheStreakButtonAreTwoElements)
{
    CardOnPage page(12);
    const QString feather = QuobiVoice::say({QStringLiteral("today.a11y.feather"), {}});
    ASSERT_FALSE(feather.isEmpty());

    QAccessibleInterface* toy = QAccessible::queryAccessibleInterface(page.card->feather());
    ASSERT_TRUE(toy);
    EXPECT_EQ(toy->role(), QAccessible::Button);
    EXPECT_EQ(toy->text(QAccessible::Name), feather);
    EXPECT_EQ(page.card->feather()->objectName(), QStringLiteral("nv.today.feather"));

    QAbstractButton* streak = page.card->streakButton();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(streak);
    ASSERT_TRUE(button);
    // Two separate interfaces, so a screen reader can reach the toy and the way to the streak page
    // one after the other.
    EXPECT_NE(button, toy);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->childCount(), 0) << "its texts read as one";
    EXPECT_EQ(streak->objectName(), QStringLiteral("nv.today.streak"));
    const QString name = button->text(QAccessible::Name);
    EXPECT_TRUE(name.startsWith(QStringLiteral("12 days free. "))) << name.toStdString();
    EXPECT_TRUE(name.contains(QuobiVoice::say(TodayStreakCard(12, 9).greeting))) << name.toStdString();
    EXPECT_EQ(button->text(QAccessible::Description), feather) << "the feather's words are its hint";

    // One click and one key press give the count of 2 below, and neither may set the feather
    // spinning.
    QTest::mouseClick(streak, Qt::LeftButton);
    streak->setFocus();
    QTest::keyClick(streak, Qt::Key_Space);
    EXPECT_EQ(page.opened, 2);
    EXPECT_FALSE(page.card->spinning());
}

TEST(TodayStreakCardViewTest, TheNoteCardIsOneButton)
{
    // Declared before the page, because the note's callback holds a reference to it and the note
    // lives as long as the page.
    int opened = 0;
    std::unique_ptr<QWidget> page(galleryCanvas(false));
    page->resize(440, 200);
    auto* note = new TodayNoteCardView(TodayNoteCard(SceneMood::free, 2), [&] { ++opened; }, page.get());
    // No layout manages the note, so its height for the chosen width is set by hand.
    note->setGeometry(20, 20, 400, note->heightForWidth(400));
    page->show();
    QApplication::processEvents();

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(note);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(note->objectName(), QStringLiteral("nv.today.note"));
    EXPECT_TRUE(a->text(QAccessible::Name).contains(QuobiVoice::say(TodayNoteCard(SceneMood::free, 2).quote)));

    // Wherever it is clicked, even on its texts.
    QWidget* quote = note->findChild<QWidget*>(QStringLiteral("quote"));
    ASSERT_TRUE(quote);
    // The event goes to the note itself, so the centre of the quote is first mapped into the
    // note's coordinates.
    QTest::mouseClick(note, Qt::LeftButton, {}, quote->mapTo(note, quote->rect().center()));
    note->setFocus();
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_EQ(opened, 2);

    // The interface was fetched before this change, so the check on its name shows that the text
    // is read from the current card and not kept from the first one.
    note->setCard(TodayNoteCard(SceneMood::hooked, 2));
    EXPECT_EQ(note->findChild<ScenePicture*>()->name(), QStringLiteral("girl_04_worried_at_window"));
    EXPECT_TRUE(a->text(QAccessible::Name).contains(QuobiVoice::say({QStringLiteral("note.waiting"), {}})));
}

TEST(TodayStreakCardViewTest, Screen)
{
    SceneDriver driver;
    SceneSounds sounds;
    QuobiMemory memory(nullptr);
    // Holds the upper card of each column, the two that are tapped before the picture is taken.
    QList<TodayStreakCardView*> spun;
    std::unique_ptr<QWidget> sheet(galleryCanvas(false));
    auto* columns = new QHBoxLayout(sheet.get());
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    for (const bool dark : {false, true}) {
        QWidget* column = galleryCanvas(dark);
        // The sheet becomes the owner, so the column and its cards go when the sheet does.
        column->setParent(sheet.get());
        column->setFixedWidth(460);
        auto* stack = new QVBoxLayout(column);
        stack->setContentsMargins(20, 20, 20, 20);
        stack->setSpacing(16);
        auto* tapped = new TodayStreakCardView(TodayStreakCard(3, 9), true, {}, column, driver.timing(), &memory,
                                               sounds.player.get());
        stack->addWidget(tapped);
        spun.append(tapped);
        // This card is given no sound player and is not tapped; it shows a full second week at
        // rest.
        stack->addWidget(new TodayStreakCardView(TodayStreakCard(14, 20), true, {}, column, driver.timing(), &memory));
        stack->addWidget(new TodayNoteCardView(TodayNoteCard(SceneMood::free, 3), {}, column));
        stack->addWidget(new TodayNoteCardView(TodayNoteCard(SceneMood::caged, 3), {}, column));
        // Takes up the spare height, so the cards stay at the top with their own sizes.
        stack->addStretch(1);
        columns->addWidget(column);
    }
    sheet->resize(920, 560);
    sheet->show();
    QTest::qWait(30);
    // Showing the sheet may give a card the focus, and its focus mark would then be in the
    // picture.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // The upper cards mid-spin, their sparkles rising past the feather.
    for (TodayStreakCardView* card : spun)
        card->tapFeather();
    // Well inside a spin, which lasts more than half a second at full motion, so both feathers are
    // caught turning.
    driver.advance(0.35);
    EXPECT_FALSE(saveScreen(sheet.get(), QStringLiteral("today-cards")).isEmpty());
}
