// The removal shield offer on the Today page: shown from the third day while
// the shield is off, gone after turning it on or not now, and for good.
#include "gui/today/RemovalShieldOfferCard.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/settingsdesks/EngineRemovalShield.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "core/todaydesks/DoorDesk.h"
#include "gui/design/AppFonts.h"
#include "gui/kit/NVButton.h"
#include "gui/today/TodayDay.h"
#include "gui/today/TodayScreen.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/ShieldEngine.h"

#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using test::idleDoors;
using test::TodayDay;

namespace {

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
    ASSERT_FALSE(g.removalShield());
    TodayScreen page(g, idleDoors());
    page.resize(1180 - 240, 900);
    page.show();
    QTest::qWait(50);
    ASSERT_TRUE(card(page));
    EXPECT_FALSE(test::saveScreen(&page, "removal-shield").isEmpty());

    card(page)->findChild<NVButton*>("nv.today.shieldNotNow")->click();
    EXPECT_TRUE(nv::test::waitUntil([&] { return !card(page); }, 2000));
    EXPECT_TRUE(RemovalShieldDesk(Prefs::shared(), {}).hidden());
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
    EXPECT_TRUE(state.removalShield());
    EXPECT_TRUE(desk.hidden());
}
