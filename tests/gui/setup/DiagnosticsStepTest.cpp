/*
 * Checks the first-run diagnostics step: its switch, certificate banner, links, wording and layout
 * at different text sizes. A Harness joins a preferences file, a guard store and a desk, and the
 * step is built over them, so what the step hands on can be read back from the preferences. The
 * tests store a preference before they build the desk or step that has to start from it. Layout
 * tests pass a factory to faultsInEveryLook and expect the list of faults it returns to be empty.
 */
#include "gui/setup/DiagnosticsStep.h"

#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/base/Prefs.h"
#include "core/install/InstallFlow.h"
#include "gui/kit/NVAlertBanner.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStateTag.h"
#include "gui/kit/NVSwitch.h"
#include "gui/kit/NVTextLink.h"
#include "support/GuardStore.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/TextSizeLooks.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct Harness {
    explicit Harness(int builtInKeys = 1) : prefs(dir.filePath(QStringLiteral("prefs.json"))), desk(backend())
    {
        // Runs in the body, once every member is built. The tests dereference guard.store only
        // after this call.
        guard.make(builtInKeys);
    }
    // Called from the initialiser of desk, so it may touch only members declared before desk. A
    // test can call it again to put a second desk over the same preferences.
    DiagnosticsDesk::Backend backend()
    {
        DiagnosticsDesk::Backend b;
        b.prefs = &prefs;
        // The two hooks do nothing, so a changed answer has no effect here beyond the desk and the
        // preferences.
        b.allowSender = [](bool) {};
        b.announce = [](const QString&) {};
        // A fixed clock gives the desk the same time on every run.
        b.now = [] { return QDateTime::fromSecsSinceEpoch(1760000000, Qt::UTC); };
        return b;
    }
    // The step in a window the size of the first-run column.
    std::unique_ptr<DiagnosticsStep> step(bool testEdition)
    {
        auto s = std::make_unique<DiagnosticsStep>(*guard.store, desk, testEdition, &prefs);
        // heightForWidth gives -1 for a widget whose height does not depend on its width; the step
        // then gets 900.
        s->resize(640, s->heightForWidth(640) > 0 ? s->heightForWidth(640) : 900);
        return s;
    }
    // Declaration order is construction order: dir must exist before prefs takes a path inside it,
    // and prefs before backend() hands its address to desk. Destruction runs the other way, so the
    // desk goes before the preferences it points to.
    test::TempDir dir;
    Prefs prefs;
    test::guard::Store guard;
    DiagnosticsDesk desk;
};

} // namespace

TEST(DiagnosticsStepTest, TheSwitchStartsFromTheStoredAnswerFollowsTheDeskAndIsHandedOn)
{
    Harness h;
    h.prefs.setBool(DiagnosticsDesk::kShareMoreKey, true);
    // h.desk was built before the key was stored, so a second desk over the same preferences is
    // made to start from the stored yes.
    DiagnosticsDesk stored(h.backend());
    auto step = std::make_unique<DiagnosticsStep>(*h.guard.store, stored, false, &h.prefs);
    step->show();
    // The switch can be null, as in the test edition, so the test stops here rather than
    // dereference it below.
    ASSERT_NE(step->shareSwitch(), nullptr);
    EXPECT_TRUE(step->shareSwitch()->isChecked());
    // No certificate waits: no banner.
    EXPECT_FALSE(step->certBanner()->isVisibleTo(step.get()));

    // Off by keyboard, then Continue tells the desk "no".
    step->shareSwitch()->setFocus();
    QTest::keyClick(step->shareSwitch(), Qt::Key_Space);
    EXPECT_FALSE(step->shareMore());
    // The key press is checked on the step alone; the stored answer is read only after handOn.
    step->handOn();
    // boolValue returns an optional, so this asks for a stored false. An empty optional does not
    // equal false and would fail.
    EXPECT_EQ(h.prefs.boolValue(DiagnosticsDesk::kShareMoreKey), false);

    // The desk's answer changing (as when the engine reports its opt-in) moves the switch.
    stored.set(true, GuardSnapshot::of(*h.guard.store));
    EXPECT_TRUE(step->shareSwitch()->isChecked());
    EXPECT_TRUE(step->shareMore());
}

TEST(DiagnosticsStepTest, ACertificateThatWaitsShowsTheBannerFirstAndTheLinksGoToTheMakersPages)
{
    Harness h;
    // Stored before the step is built, so that the step finds a certificate waiting.
    h.prefs.setBool(InstallFlow::kCertPendingKey, true);
    // On the window's canvas, as the first-run window shows it.
    QWidget window;
    nvFill(&window, NVRoleKey::canvas);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(24, 24, 24, 24);
    auto* step = new DiagnosticsStep(*h.guard.store, h.desk, false, &h.prefs);
    // The layout gives the step to the window, which deletes it; that is why a plain new is enough
    // here.
    column->addWidget(step);
    // 688 is the step's 640 plus the two side margins of 24.
    window.resize(688, 900);
    window.show();
    EXPECT_TRUE(step->certBanner()->isVisibleTo(step));
    auto* links = step->findChild<NVLinkRow*>();
    ASSERT_NE(links, nullptr);
    // Stops the test before the indexes 0 to 2 below could run past the end of the list.
    ASSERT_EQ(links->links().size(), 3);
    EXPECT_TRUE(links->links()[0]->url().path().endsWith(QStringLiteral("/privacy")));
    EXPECT_EQ(links->links()[1]->url(), links->links()[2]->url());
    EXPECT_TRUE(links->links()[1]->url().path().endsWith(QStringLiteral("/contact")));
    // Lets pending layout work run before the window is asked how high it needs to be at this
    // width.
    QTest::qWait(20);
    window.resize(688, window.heightForWidth(688));
    for (const bool dark : {false, true}) {
        // The same window is switched between the looks, and the wait after it lets the change be
        // painted before the picture is saved.
        NVScope::on(&window).set({.dark = dark});
        QTest::qWait(20);
        test::saveScreen(&window, dark ? QStringLiteral("onboarding-diagnostics-dark")
                                       : QStringLiteral("onboarding-diagnostics"));
    }
}

TEST(DiagnosticsStepTest, TheTestEditionSaysAlwaysOnAndSendsNoAnswer)
{
    Harness h;
    auto step = h.step(true);
    step->show();
    EXPECT_EQ(step->shareSwitch(), nullptr);
    EXPECT_NE(step->findChild<NVStateTag*>(), nullptr);
    EXPECT_TRUE(DiagnosticsStep::line(true).startsWith(QStringLiteral("Norvale Test always sends")));
    // Blocks are counted from zero, so at(0) is the first and at(3) the fourth.
    EXPECT_EQ(DiagnosticsStep::blocks(true).at(0).heading, QStringLiteral("Part of running Norvale Test"));
    EXPECT_EQ(DiagnosticsStep::blocks(false).at(3).text.endsWith(QStringLiteral("diagnostics off.")), true);
    step->handOn();
    // Asks for no stored value at all, which differs from a stored no: handOn must leave the key
    // unwritten when there is no switch.
    EXPECT_FALSE(h.prefs.boolValue(DiagnosticsDesk::kShareMoreKey).has_value());
}

// The first-run column is 760 wide at every window width the window allows.
TEST(DiagnosticsStepTest, EveryTextSizeCutsNoLineOfTheCard)
{
    Harness h;
    // The factory builds a step for the window it is handed, as that window's child, so looks do
    // not share a widget.
    const QStringList faults = test::faultsInEveryLook(
        [&](QWidget* window) { return new DiagnosticsStep(*h.guard.store, h.desk, false, &h.prefs, window); }, 760,
        QStringLiteral("onboarding-diagnostics-look"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The card's last block promises the wallet and the paid features only in a
// build that has accounts; without the server's keys it promises neither.
TEST(DiagnosticsStepTest, TheKeptBlockSpeaksOfTheWalletOnlyWhereThisBuildHasAccounts)
{
    // keys is the number of built-in keys handed to the guard store: one stands for a build with
    // accounts, zero for a build without.
    const struct {
        int keys;
        const char* kept;
        const char* picture;
    } cases[] = {
        {1, "30 days, then deleted. Your wallet and every paid feature work the same with diagnostics off.",
         "onboarding-diagnostics-keyed"},
        {0, "30 days, then deleted. Norvale works the same with diagnostics off.", "onboarding-diagnostics-keyless"},
    };
    for (const auto& c : cases) {
        // A harness for each case, so the key count of one does not reach the next.
        Harness h(c.keys);
        const QStringList faults = test::faultsInEveryLook(
            [&](QWidget* window) {
                auto* step = new DiagnosticsStep(*h.guard.store, h.desk, false, &h.prefs, window);
                QStringList texts;
                for (QLabel* label : step->findChildren<QLabel*>())
                    texts << label->text();
                EXPECT_TRUE(texts.contains(QString::fromUtf8(c.kept))) << c.keys;
                // Searches every label of the step, not just the kept block, so with zero keys the
                // word may appear nowhere.
                EXPECT_EQ(texts.join(u' ').contains(u"wallet"), c.keys > 0) << c.keys;
                return step;
            },
            760, QString::fromLatin1(c.picture));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
    // The test edition keeps its own short line either way.
    EXPECT_EQ(DiagnosticsStep::blocks(true, false).at(3).text, QStringLiteral("30 days, then deleted."));
}
