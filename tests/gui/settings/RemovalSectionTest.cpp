// The removal section's shield and key rows against the engine stand-in: the
// key form appears only while a removal waits, sends what was pasted, and
// starts afresh once the request has ended.
#include "gui/settings/RemovalSection.h"

#include "core/base/Prefs.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/RemovalKeyDesk.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "core/settingsdesks/ShieldOffDesk.h"
#include "gui/design/NVFonts.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/settings/RemovalKeyField.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/ShieldEngine.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(RemovalSectionTest, AWaitingRemovalTakesAMasterKeyAndTheFormStartsAfreshAfterwards)
{
    NVFonts::registerFonts();
    test::SimEngine engine(54);
    sim::installShieldReplies(engine.sim(), engine.folder().path());
    engine.folder().file("norvale_filter.py", "# add-on").version("54").file("removal-shield", "");
    engine.folder().file("master-key", "MK-7F3A-22");
    auto guard = test::quietGuard();
    GuardState& state = *guard;
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    ShieldOffDesk off;
    RemovalShieldDesk on(prefs, {});
    RemovalKeyDesk keys;
    keys.setRefreshDelays({0});
    RemovalSection section(state, off, on, keys);
    section.resize(620, 300);
    section.show();
    EXPECT_FALSE(section.findChild<RemovalKeyField*>());
    EXPECT_TRUE(section.findChild<NVButton*>("nv.set.shieldOff"));

    engine.folder().file("uninstall.request", QByteArray::number(QDateTime::currentSecsSinceEpoch()) + " 86400");
    state.refresh();
    auto* form = section.findChild<RemovalKeyField*>();
    ASSERT_TRUE(form);
    form->reveal()->click();
    EXPECT_TRUE(form->field()->isVisibleTo(form));
    form->field()->input()->setText("  \n");
    EXPECT_FALSE(form->send()->isEnabled());
    QTest::keyClick(form->field()->input(), Qt::Key_Return);
    EXPECT_EQ(form->lineText()->text(), "That master key is not valid. Check that you copied all of it.");

    form->field()->input()->setText(" MK-7F3A-22 ");
    EXPECT_TRUE(form->send()->isEnabled());
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&section, "removal-key", 2).isEmpty());
    form->send()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.line() && keys.line()->ok; }, 20000));
    // The key is gone from the field; the request ended, so the section starts afresh.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !section.findChild<RemovalKeyField*>(); }, 5000));
    EXPECT_EQ(keys.line(), std::nullopt);
    EXPECT_TRUE(keys.key().isEmpty());
}
