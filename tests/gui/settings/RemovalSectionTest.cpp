// The removal section's shield and key rows against the engine stand-in: the
// key form appears only while a removal waits, sends what was pasted, and
// starts afresh once the request has ended.
#include "gui/settings/RemovalSection.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/kit/NVToastCenter.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/RemovalKeyDesk.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "core/settingsdesks/SettingsActions.h"
#include "core/settingsdesks/ShieldOffDesk.h"
#include "gui/design/AppFonts.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVRunsText.h"
#include "gui/settings/RemovalKeyField.h"
#include "support/InkBounds.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/TextSizeLooks.h"
#include "tools/engine-sim/ShieldEngine.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// An installed engine of a version with the shield on, and the section's desks.
struct Removal {
    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the desks go first and the engine's folder outlives the guard and everything
    // that may look into it.
    test::SimEngine engine;
    std::unique_ptr<GuardState> guard;
    test::TempDir dir;
    // Takes its path from dir and is itself handed to the shield desk below, so it has to stay
    // between the two.
    Prefs prefs{dir.filePath("prefs.json")};
    ShieldOffDesk off;
    RemovalShieldDesk on{prefs, {}};
    RemovalKeyDesk keys;
    SettingsActions actions;

    explicit Removal(qint64 version) : engine(version)
    {
        AppFonts::registerAll();
        // The first two tests look for shield rows without calling refresh() first, so the script,
        // the version and the shield file are written before the guard is made.
        engine.folder().file("norvale_filter.py", "# add-on").version(QString::number(version)).file("removal-shield", "");
        guard = test::quietGuard();
    }
};

} // namespace

TEST(RemovalSectionTest, AWaitingRemovalTakesAMasterKeyAndTheFormStartsAfreshAfterwards)
{
    Removal r(56);
    test::SimEngine& engine = r.engine;
    // The replies work on the same folder the test writes to, so the key file below and the
    // request file further down are what the simulated engine sees.
    sim::installShieldReplies(engine.sim(), engine.folder().path());
    engine.folder().file("master-key", "MK-7F3A-22");
    GuardState& state = *r.guard;
    RemovalKeyDesk& keys = r.keys;
    // A single delay of 0 keeps the desk's refresh from adding a wait of its own after the key is
    // sent.
    keys.setRefreshDelays({0});
    // The preview flag is false and the version callback answers 56, the combination under which
    // the shield can be turned off from a button.
    RemovalSection section({state, r.actions, [](Engine::UninstallAction) {}, false, r.off, r.on, keys, [] { return qint64(56); }});
    section.resize(620, 300);
    section.show();
    EXPECT_FALSE(section.findChild<RemovalKeyField*>());
    EXPECT_TRUE(section.findChild<NVButton*>("nv.set.shieldOff"));

    // Writing the file changes nothing on screen by itself. The refresh() after it makes the guard
    // read the request, and the section has to have built the form by the time that call returns,
    // because the test looks for it at once.
    engine.folder().file("uninstall.request", QByteArray::number(QDateTime::currentSecsSinceEpoch()) + " 86400");
    state.refresh();
    auto* form = section.findChild<RemovalKeyField*>();
    ASSERT_TRUE(form);
    form->reveal()->click();
    // isVisibleTo() judges the field against the form alone, so the check is about what the click
    // revealed and not about the windows above.
    EXPECT_TRUE(form->field()->isVisibleTo(form));
    // The quiet key's text and the words over the entry start on one line.
    QTest::qWait(20);
    auto* words = form->findChild<NVRunsText*>();
    ASSERT_TRUE(words);
    // The corner handed over is the last pixel of the top row: columns run from 0 to width - 1.
    const QRect keyInk = test::inkBounds(form->reveal(), form->reveal()->rect(), QPoint(form->reveal()->width() - 1, 0));
    const QRect wordsInk = test::inkBounds(words, words->rect(), QPoint(words->width() - 1, 0));
    // A null rectangle has its top left at 0, 0. Without this check two widgets that drew nothing
    // would only have their edges compared, and could pass.
    ASSERT_FALSE(keyInk.isEmpty() || wordsInk.isEmpty());
    // Each ink box is in the coordinates of its own widget, so both are mapped into the form
    // before their left edges are compared, with one pixel allowed for rounding.
    EXPECT_NEAR(form->reveal()->mapTo(form, keyInk.topLeft()).x(), words->mapTo(form, wordsInk.topLeft()).x(), 1);
    form->field()->input()->setText("  \n");
    EXPECT_FALSE(form->send()->isEnabled());
    // Return still gets an answer while the button is disabled: blank text earns the refusal line
    // instead of being ignored.
    QTest::keyClick(form->field()->input(), Qt::Key_Return);
    EXPECT_EQ(form->lineText()->text(), "That master key is not valid. Check that you copied all of it.");

    // The spaces around the key are deliberate. The key file holds it without them, and the send
    // must still succeed.
    form->field()->input()->setText(" MK-7F3A-22 ");
    EXPECT_TRUE(form->send()->isEnabled());
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&section, "removal-key", 2).isEmpty());
    form->send()->click();
    // line() is an optional, so its presence is tested before ok is read; it can be empty on each
    // poll until the reply arrives.
    ASSERT_TRUE(nv::test::waitUntil([&] { return keys.line() && keys.line()->ok; }, 20000));
    // The key is gone from the field; the request ended, so the section starts afresh.
    EXPECT_TRUE(nv::test::waitUntil([&] { return !section.findChild<RemovalKeyField*>(); }, 5000));
    EXPECT_EQ(keys.line(), std::nullopt);
    EXPECT_TRUE(keys.key().isEmpty());
}

TEST(RemovalSectionTest, TheShieldPartFollowsTheEngineVersionAndThePreviewOnlySaysSo)
{
    Removal r(50);
    test::SimEngine& engine = r.engine;
    GuardState& state = *r.guard;
    NVToastCenter toasts;
    // The sections read the version through a callback onto this variable, so the loop can move
    // from 50 to 56 without building another engine.
    qint64 version = 50;
    QList<Engine::UninstallAction> asked;
    // The callbacks hold references to asked and version, which are declared earlier and so
    // outlive the sections made here.
    const auto make = [&](bool preview) {
        return std::make_unique<RemovalSection>(RemovalSection::Parts{
            state, r.actions, [&](Engine::UninstallAction a) { asked << a; }, preview, r.off, r.on, r.keys,
            [&] { return version; }, &toasts});
    };
    struct Case {
        qint64 version;
        bool shieldOffRow, line;
    };
    // At 50 there is neither line nor button, at 54 and 55 only the line that says the shield is
    // on, and at 56 the button takes the place of the line.
    for (const Case c : {Case{50, false, false}, Case{54, false, true}, Case{55, false, true}, Case{56, true, false}}) {
        version = c.version;
        auto section = make(false);
        EXPECT_EQ(section->findChild<NVButton*>("nv.set.shieldOff") != nullptr, c.shieldOffRow) << c.version;
        bool line = false;
        for (auto* label : section->findChildren<QLabel*>())
            line |= label->text() == "The removal shield is on.";
        EXPECT_EQ(line, c.line) << c.version;
        // The shield file is there in every round, so a button to turn the shield on would
        // contradict the state.
        EXPECT_FALSE(section->findChild<NVButton*>("nv.set.shieldOn"));
    }
    // version still holds 56 from the last round of the loop, so this section is the one with the
    // button.
    auto live = make(false);
    live->findChild<NVButton*>("nv.set.askRemove")->click();
    EXPECT_EQ(asked, QList{Engine::UninstallAction::request});

    // A request is under way, but the preview draws nothing asked and the shield off.
    engine.folder().file("uninstall.request", QByteArray::number(QDateTime::currentSecsSinceEpoch()) + " 86400");
    state.refresh();
    auto preview = make(true);
    EXPECT_FALSE(preview->findChild<NVButton*>("nv.set.cancelRemoval"));
    preview->findChild<NVButton*>("nv.set.askRemove")->click();
    preview->findChild<NVButton*>("nv.set.shieldOn")->click();
    // The one entry is from the live section's click above; the two preview clicks added none and
    // raised a toast instead.
    EXPECT_EQ(asked.size(), 1);
    ASSERT_TRUE(toasts.current());
    EXPECT_EQ(toasts.current()->glyph, NVStateGlyphKind::pending);
    EXPECT_EQ(toasts.current()->lead, "Preview only.");
}

TEST(RemovalSectionTest, TheKeyFormStacksItsButtonWhenNarrow)
{
    AppFonts::registerAll();
    auto guard = test::quietGuard();
    RemovalKeyDesk keys;
    // No section is around the field here, so the desk is opened by hand before the field is
    // built.
    keys.open();
    RemovalKeyField field(*guard, keys);
    // One field serves both widths, so going from 600 to 300 also proves that the layout changes
    // on a resize and not just when the field is made.
    for (const int width : {600, 300}) {
        field.resize(width, 200);
        field.show();
        // Lets the pending layout run; geometry read before it could still belong to the previous
        // width.
        QApplication::processEvents();
        const QRect input = field.field()->geometry();
        const QRect send = field.send()->geometry();
        if (width == 600)
            EXPECT_GE(send.left(), input.right()) << width;
        else
            EXPECT_GE(send.top(), input.bottom()) << width;
    }
}

// A refused step is told by the page's action note; the section itself adds
// no line of its own, in any phase.
TEST(RemovalSectionTest, ARefusedStepLeavesTheSectionWithoutANoteOfItsOwn)
{
    Removal r(56);
    GuardState& state = *r.guard;
    r.engine.folder().file("uninstall.request", QByteArray::number(QDateTime::currentSecsSinceEpoch()) + " 86400");
    state.refresh();
    RemovalSection section({state, r.actions, [](Engine::UninstallAction) {}, false, r.off, r.on, r.keys,
                            [] { return qint64(56); }});
    section.resize(620, 300);
    section.show();
    // Hidden texts are left out, so a note that exists but is not shown does not count. Labels
    // come first and runs after them, which keeps two lists comparable item by item.
    const auto shownTexts = [&] {
        QStringList texts;
        for (auto* label : section.findChildren<QLabel*>())
            if (label->isVisibleTo(&section))
                texts << label->text();
        for (auto* runs : section.findChildren<NVRunsText*>())
            if (runs->isVisibleTo(&section))
                texts << runs->text();
        return texts;
    };
    const QStringList before = shownTexts();

    // No uninstaller on this computer: cancelling is refused.
    auto* cancel = section.findChild<NVButton*>("nv.set.cancelRemoval");
    ASSERT_TRUE(cancel);
    cancel->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !r.actions.note().isEmpty(); }, 10000));
    EXPECT_EQ(r.actions.note(), "Norvale is not installed.");
    // The note belongs to the desk and could reach the section a little later, so the section gets
    // time to react before its texts are compared.
    QTest::qWait(20);
    EXPECT_EQ(shownTexts(), before);
    EXPECT_FALSE(shownTexts().contains(r.actions.note()));
    EXPECT_TRUE(section.findChild<NVButton*>("nv.set.cancelRemoval")) << "the request still waits";
    const QStringList faults = test::faultsInEveryLook(
        [&](QWidget* window) {
            // Each call gives a new section whose parent is the window it was handed. The request
            // is still waiting, so these sections are built in the state after the refusal.
            return new RemovalSection({state, r.actions, [](Engine::UninstallAction) {}, false, r.off, r.on, r.keys,
                                       [] { return qint64(56); }},
                                      window);
        },
        620, QStringLiteral("removal-refused"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
