// The removal shield offer on the Today page: shown from the third day while
// the shield is off, gone after turning it on or not now, and for good.
#include "gui/today/RemovalShieldOfferCard.h"
#include "gui/today/RemovalShieldAnswer.h"
#include "gui/today/RemovalShieldTodoRow.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/settingsdesks/EngineRemovalShield.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "core/todaydesks/DoorDesk.h"
#include "gui/design/AppFonts.h"
#include "gui/kit/NVButton.h"
#include "gui/design/NVRootModifier.h"
#include "core/l10n/NVText.h"
#include "support/TempDir.h"
#include "gui/today/TodayDay.h"
#include "gui/today/TodayScreen.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/ShieldEngine.h"

#include <QApplication>
#include <QLabel>
#include <QSemaphore>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using test::idleDoors;
using test::TodayDay;

namespace {

// Null both when the page has no such card and when the card is there but hidden. findChild
// returns hidden children too, so the visibility check is what lets a test see the card go.
QWidget* card(QWidget& page)
{
    auto* c = page.findChild<QWidget*>("nv.today.shieldCard");
    return c && c->isVisibleTo(&page) ? c : nullptr;
}

} // namespace

TEST(RemovalShieldOfferCardTest, TheTodayPageOffersTheShieldUntilItIsAnswered)
{
    AppFonts::registerAll();
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::morning);
    // The offer stands only while the shield is off, so a day written with it on would make every
    // check below pointless.
    ASSERT_FALSE(g.removalShield());
    TodayScreen page(g, idleDoors());
    page.resize(1180 - 240, 900);
    page.show();
    QTest::qWait(50);
    ASSERT_TRUE(card(page));
    EXPECT_FALSE(test::saveScreen(&page, "removal-shield").isEmpty());

    card(page)->findChild<NVButton*>("nv.today.shieldNotNow")->click();
    EXPECT_TRUE(nv::test::waitUntil([&] { return !card(page); }, 2000));
    // A new desk over the same prefs must read as hidden too, so the answer cannot rest only in
    // the desk object that took the click.
    EXPECT_TRUE(RemovalShieldDesk(Prefs::shared(), {}).hidden());
    // The shared desk outlives this test, and the not now given here must not reach the next one.
    RemovalShieldDesk::shared().resetForTests();
}

TEST(RemovalShieldOfferCardTest, TurningOnWaitsForTheEngineThenTheShieldShowsAsOn)
{
    test::SimEngine engine(54);
    sim::installShieldReplies(engine.sim(), engine.folder().path());
    engine.folder().file("norvale_filter.py", "# add-on").version("54");
    auto guard = test::quietGuard();
    GuardState& state = *guard;
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    // Starts at zero, so the desk's work stops at acquire until the test releases it, which holds
    // the waiting state still for the checks on the buttons. The release comes from this thread
    // after click has returned, so the desk must do its work on another one; run inside the click,
    // it would wait for ever. The lambda holds its own share of the semaphore, so the semaphore
    // lives as long as the work does.
    auto gate = std::make_shared<QSemaphore>(0);
    RemovalShieldDesk desk(prefs, [gate] {
        gate->acquire();
        return Engine::removalShieldOn();
    });
    RemovalShieldOfferCard view(state, desk);
    view.turnOn()->click();
    EXPECT_FALSE(view.turnOn()->isEnabled());
    EXPECT_FALSE(view.notNow()->isEnabled());
    gate->release();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 20000));
    EXPECT_TRUE(view.turnOn()->isEnabled());
    // The guard's own state must have changed as well, not just the desk's: the page decides by
    // the former.
    EXPECT_TRUE(state.removalShield());
    EXPECT_TRUE(desk.hidden());
}

// The to-do row: title, line and the card's two answers, side by side from 300
// points and one above the other below; not now answers the offer. Each text
// stands whole at 100 % and 200 %.
TEST(RemovalShieldOfferCardTest, TheToDoRowOffersTheSameAnswersInEqualColumns)
{
    AppFonts::registerAll();
    auto guard = test::quietGuard();
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    // The work answers at once with an empty reply. No turn-on is pressed in this test, so no
    // simulated engine is needed.
    RemovalShieldDesk desk(prefs, [] { return ControlReply{}; });
    for (const DynamicTypeSize size : {DynamicTypeSize::large, DynamicTypeSize::accessibility2}) {
        // One width on either side of the 300 points where the two answers change from columns to
        // a stack.
        for (const int width : {420, 260}) {
            SCOPED_TRACE(width);
            QWidget window;
            nvRoot(&window, size);
            auto* column = new QVBoxLayout(&window);
            // Without margins the row is exactly as wide as the window, so its height can be held
            // to heightForWidth(width).
            column->setContentsMargins(0, 0, 0, 0);
            auto* row = new RemovalShieldTodoRow(*guard, desk, &window);
            column->addWidget(row);
            column->addStretch(1);
            window.resize(width, 700);
            window.show();
            QApplication::processEvents();
            EXPECT_GE(row->height(), row->heightForWidth(width));
            EXPECT_EQ(row->objectName(), QStringLiteral("nv.today.shield"));
            NVButton* on = row->answer()->turnOn();
            NVButton* notNow = row->answer()->notNow();
            EXPECT_EQ(on->text(), nv::tr(QStringLiteral("mac.shield.on")));
            if (width < 300) {
                EXPECT_GT(notNow->y(), on->y()) << "one above the other";
            } else if (size == DynamicTypeSize::large) {
                EXPECT_EQ(on->y(), notNow->y()) << "side by side";
            }
            EXPECT_EQ(on->width(), notNow->width());
            for (const QLabel* text : row->findChildren<QLabel*>())
                EXPECT_GE(text->height(), text->heightForWidth(text->width())) << qPrintable(text->text());
            EXPECT_LE(row->answer()->geometry().bottom(), row->rect().bottom());
            for (const NVButton* button : {on, notNow})
                EXPECT_TRUE(row->answer()->rect().contains(button->geometry())) << qPrintable(button->text());
            EXPECT_FALSE(test::saveScreen(&window, QStringLiteral("removal-shield-todo-%1-%2")
                                                       .arg(size == DynamicTypeSize::large ? 100 : 200)
                                                       .arg(width))
                             .isEmpty());
        }
    }
    // The rows above went with their windows. The desk is the same one and still unanswered up to
    // this click, so each of them was drawn with the offer open.
    RemovalShieldTodoRow row(*guard, desk);
    row.answer()->notNow()->click();
    EXPECT_TRUE(desk.hidden());
}
