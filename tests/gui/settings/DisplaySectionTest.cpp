/*
 * Operates the look and sound settings by key and click, then checks the widgets, the shared
 * NVAppearance and the stored Prefs against each other. A choice passes from the control to
 * NVAppearance, which other parts such as the tray follow by signal. Because that object is shared
 * by the whole process, the tests that depend on its values reset it first. Whether a tray exists
 * is decided when a DisplaySection is built, so a WithTray must stand before it. The remaining
 * tests measure layout at several widths and text sizes and save pictures.
 */
#include "gui/settings/DisplaySection.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/protection/GuardState.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVChoiceButton.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/ThemeCard.h"
#include "gui/mascot/ThemeCards.h"
#include "gui/mascot/ThemeToggleButton.h"
#include "gui/settings/SoundSettingsSection.h"
#include "platform/TrayHost.h"
#include "support/ScreenOfSize.h"
#include "support/Screens.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace nv;

// Compares positions in the section's own coordinates: the peek begins right of the effects row,
// and its middle lies between the top of music and the bottom of effects. Were it inside one row,
// it could not be beside both.
TEST(DisplaySectionTest, ThePeekStandsAtTheRightEndOfTheWholeSoundColumn)
{
    QWidget window;
    auto* section = new SoundSettingsSection(QuobiSoundPlayer::shared(), true, &window);
    window.resize(700, 400);
    section->resize(700, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* peek = section->findChild<QWidget*>(QStringLiteral("nv.settings.peek"));
    QWidget* music = section->findChild<QWidget*>(QStringLiteral("nv.settings.music"));
    QWidget* effects = section->findChild<QWidget*>(QStringLiteral("nv.settings.soundEffects"));
    ASSERT_TRUE(peek && music && effects);
    // The three widgets may have different parents, so their own geometry cannot be compared.
    // Mapping each to the section gives one common origin.
    const auto in = [&](QWidget* w) { return QRect(w->mapTo(section, QPoint(0, 0)), w->size()); };
    EXPECT_GE(in(peek).left(), in(effects).right()) << "the effects row is in the column beside the peek";
    EXPECT_GT(in(peek).center().y(), in(music).top());
    EXPECT_LT(in(peek).center().y(), in(effects).bottom()) << "the peek is beside music and effects alike";
}

// A desktop with a tray, whatever the machine running the test has.
struct WithTray {
    explicit WithTray(bool tray = true) { platform::TrayHost::setAnswerForTests(tray); }
    ~WithTray() { platform::TrayHost::setAnswerForTests(std::nullopt); }
};

TEST(DisplaySectionTest, TheKeyboardStoresTheTextSizeAndTheTrayStyleAndTheTrayFollows)
{
    WithTray tray;
    // Starts from the defaults, because the checks below count steps from the default text size
    // and from the first tray style.
    NVAppearance::resetSharedToDefaultsForTests();
    QWidget window;
    auto* section = new DisplaySection(NVAppearance::shared(), &window);
    window.resize(700, 400);
    section->resize(700, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(section->textSize()->current(), "Default · 100 %");

    // 124 % is two below the default.
    section->textSize()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(section->textSize(), Qt::Key_Space);
    // The menu opens some time after the key press and may not exist before, so the pointer is
    // tested before its visibility.
    ASSERT_TRUE(nv::test::waitUntil([&] { return section->textSize()->menu() && section->textSize()->menu()->isVisible(); }, 2000));
    QMenu* menu = section->textSize()->menu();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    // One choice is checked in three places: the live size, the number stored for the next start,
    // and the words the field shows.
    EXPECT_EQ(NVAppearance::shared().textSize(), DynamicTypeSize::xxLarge);
    EXPECT_EQ(Prefs::shared().intValue("nv.textSize"), 4);
    EXPECT_EQ(section->textSize()->current(), "124 %");

    // The tray item redraws on this signal (its own test shows the hallmark-only icon).
    QSignalSpy trayChanged(&NVAppearance::shared(), &NVAppearance::menuBarStyleChanged);
    NVChoiceButton* rule = section->menuBar()->segments().at(0);
    rule->setFocus(Qt::TabFocusReason);
    // The arrow key alone makes the choice; no Return follows. The count of one below shows that a
    // single step does not announce the change twice.
    QTest::keyClick(rule, Qt::Key_Right);
    EXPECT_EQ(Prefs::shared().text("nv.menuBarStyle"), "mark");
    EXPECT_EQ(NVAppearance::shared().menuBarStyle(), NVAppearance::MenuBarStyle::mark);
    EXPECT_EQ(trayChanged.count(), 1);
    NVAppearance::resetSharedToDefaultsForTests();
}

// The toggle flips day and night; after it, the automatic card leads back
// to the system's look, the one the first page names when nothing was chosen.
TEST(DisplaySectionTest, AfterTheToggleTheSystemsLookCanBeChosenAgain)
{
    NVAppearance::resetSharedToDefaultsForTests();
    // The start in system mode is asserted, so that the toggle visibly leaves it and the card has
    // something to bring back.
    ASSERT_EQ(NVAppearance::shared().mode(), NVAppearance::Mode::system);
    QWidget window;
    auto* section = new DisplaySection(NVAppearance::shared(), &window);
    window.resize(700, 700);
    section->resize(700, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    section->toggle()->click();
    ASSERT_NE(NVAppearance::shared().mode(), NVAppearance::Mode::system);
    ASSERT_TRUE(section->themeCards());
    // The card is chosen by keyboard focus and Space, which covers the way back for someone
    // without a mouse. The stored value is checked as well as the live mode.
    ThemeCard* automatic = section->themeCards()->card(QuobiTheme::automatic);
    ASSERT_TRUE(automatic && automatic->isVisibleTo(&window));
    automatic->setFocus(Qt::TabFocusReason);
    QTest::keyClick(automatic, Qt::Key_Space);
    EXPECT_EQ(NVAppearance::shared().mode(), NVAppearance::Mode::system);
    EXPECT_EQ(Prefs::shared().text("nv.appearance"), "system");
    NVAppearance::resetSharedToDefaultsForTests();
}

// The cards' pictures grow with the row's width and push their titles
// down: at every width each card is as tall as what it draws.
TEST(DisplaySectionTest, EveryThemeCardHoldsItsLinesAtEveryWidth)
{
    NVAppearance::resetSharedToDefaultsForTests();
    for (const int width : {480, 640, 900}) {
        // Each width gets a new screen, deleted at the end of its round. Adding the section to the
        // layout makes it a child of the screen, so that one delete frees both.
        auto* screen = new NVScreen(QStringLiteral("Look"));
        auto* section = new DisplaySection(NVAppearance::shared());
        screen->content()->addWidget(section);
        screen->content()->addStretch();
        screen->resize(width, 900);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        QCoreApplication::processEvents();
        for (const QuobiTheme theme : QuobiThemes::all()) {
            ThemeCard* card = section->themeCards()->card(theme);
            // The height a card needs depends on its width, since the picture scales with it.
            // Asking heightForWidth() for the width actually given catches a card that kept a
            // height meant for another width.
            EXPECT_GE(card->height(), card->heightForWidth(card->width()))
                << QuobiThemes::rawValue(theme).toStdString() << " at " << width;
        }
        delete screen;
    }
}

TEST(DisplaySectionTest, WithoutATrayNoTrayChoiceShows)
{
    // The answer must be false before the section is built, because the check is that menuBar()
    // was never made, not that it was hidden.
    WithTray none(false);
    QWidget window;
    auto* section = new DisplaySection(NVAppearance::shared(), &window);
    window.resize(700, 400);
    window.show();
    EXPECT_EQ(section->menuBar(), nullptr);
    EXPECT_EQ(section->findChild<QWidget*>(QStringLiteral("nv.set.tray")), nullptr);
    // Looks for any segmented bar at all, so a tray choice left behind under another object name
    // would be found too.
    EXPECT_EQ(section->findChild<QuobiSegmentedBar*>(), nullptr);
    EXPECT_TRUE(section->textSize()->isVisible());
    test::saveScreen(&window, QStringLiteral("settings-look-no-tray"));
}

// Draws look and sound settings side by side in light and dark for one picture. The only check is
// that saving gives a non-empty result.
TEST(DisplaySectionTest, Screen)
{
    WithTray tray;
    NVAppearance::resetSharedToDefaultsForTests();
    QWidget page;
    auto* columns = new QHBoxLayout(&page);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    for (const bool dark : {false, true}) {
        auto* screen = new NVScreen(QStringLiteral("Look"));
        // The dark look is set for this screen alone through its scope, which lets both looks
        // stand in one page while the shared appearance stays as it is.
        nvScope(screen, {.dark = dark});
        screen->content()->setSpacing(24);
        screen->content()->addWidget(new DisplaySection(NVAppearance::shared()));
        screen->content()->addWidget(new SoundSettingsSection(QuobiSoundPlayer::shared(), true));
        screen->content()->addStretch();
        columns->addWidget(screen);
    }
    page.resize(1300, 640);
    page.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::saveScreen(&page, "settings-look").isEmpty());
}

// The text-size menu from a field at the foot of a small screen opens above
// the field, whole at 100 % and scrolling in the room there at 200 % text,
// never down to the screen's last row over the field.
TEST(DisplaySectionTest, TheTextSizeMenuOpensWholeAboveAFieldAtTheScreensFoot)
{
    // The room above the field depends on the screen's height, so the test runs itself again on
    // 800 by 600 when no set screen is given, and reports that run's result.
    if (!test::givenScreen()) {
        const test::Rerun run = test::rerunOnScreen({800, 600});
        EXPECT_TRUE(run.passed) << run.output.toStdString();
        return;
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    NVAppearance::resetSharedToDefaultsForTests();
    for (const DynamicTypeSize size : {DynamicTypeSize::large, DynamicTypeSize::accessibility2}) {
        SCOPED_TRACE(nvLabel(size).toStdString());
        QWidget window;
        // The text size is scoped to this window instead of set in the shared appearance, so each
        // round starts from the same defaults.
        nvScope(&window, {.textSize = size});
        window.setGeometry(area);
        auto* section = new DisplaySection(NVAppearance::shared(), &window);
        section->resize(area.width(), section->sizeHint().height());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        NVMenuField* field = section->textSize();
        // The field's foot 8 rows above the window's.
        const int fieldFoot = field->mapTo(section, QPoint(0, field->height())).y();
        // In a window 600 high, with the field's foot 200 below the section's top, the section
        // moves to 600 - 8 - 200 = 392, which puts the foot at 592.
        section->move(0, window.height() - 8 - fieldFoot);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Space);
        ASSERT_TRUE(nv::test::waitUntil([&] { return field->menu() && field->menu()->isVisible(); }, 2000));
        QMenu* menu = field->menu();
        // The menu's geometry is in screen coordinates, so the drawn box is mapped there as well.
        // It is the box and not the whole field that the menu has to clear.
        const QRect box(field->mapToGlobal(field->boxRect().topLeft().toPoint()), field->boxRect().size().toSize());
        const QRect at = menu->geometry();
        // With the frame the platform puts round it.
        const QRect whole = menu->windowHandle()->frameGeometry();
        EXPECT_TRUE(area.contains(whole)) << whole.y() << "+" << whole.height();
        // bottom() is the last row inside the rectangle, so a menu ending at row 539 over a box
        // that starts at 540 passes: touching is allowed, covering is not.
        EXPECT_LT(at.bottom(), box.top()) << "over its field";
        // Whole where the room above holds it; else it takes that room and scrolls.
        if (menu->sizeHint().height() < box.top() - area.top())
            EXPECT_EQ(at.height(), menu->sizeHint().height()) << "whole, not cut or scrolled";
        else
            EXPECT_EQ(whole.top(), area.top()) << "all the room above";

        // The menu is a window of its own and is missing from window.grab(). Both are painted into
        // one picture at their places relative to the screen's corner.
        QImage shot(area.size(), QImage::Format_ARGB32);
        shot.fill(Qt::black);
        QPainter p(&shot);
        p.drawPixmap(window.geometry().topLeft() - area.topLeft(), window.grab());
        p.drawPixmap(at.topLeft() - area.topLeft(), menu->grab());
        p.end();
        // The factor becomes a whole percentage for the name, so a factor of 2.0 gives 200 and the
        // two sizes do not overwrite each other's picture.
        EXPECT_TRUE(shot.save(test::screensDir() + QStringLiteral("/settings-text-size-menu-at-the-foot-%1.png")
                                                      .arg(int(std::lround(nvTextSizeFactor(size) * 100)))));
        // The menu is closed before the window that holds its field goes out of scope, so the next
        // round opens its own with nothing left on the screen.
        menu->close();
    }
    NVAppearance::resetSharedToDefaultsForTests();
}
