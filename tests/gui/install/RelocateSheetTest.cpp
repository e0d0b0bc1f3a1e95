// The relocation offer window over a real desk: its words per offer, what it
// shows for a copy on a disk image, and the keys that accept and decline.
#include "gui/install/RelocateSheet.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/install/RelocateFixture.h"
#include "core/l10n/NVText.h"
#include "gui/kit/NVButton.h"
#include "support/Screens.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;
using NVRelocate::Offer;
using K = Offer::Kind;

// The three static functions of RelocateSheet are checked directly, with no desk and no window.
// Expected strings come from the same tr() keys, so the test proves which key and which arguments
// an offer picks, not the wording itself.
TEST(RelocateSheetTest, EachOfferHasItsOwnWords)
{
    NVRelocate::Facts facts;
    // The running copy is 2.0, and the lines take that number from these facts, not from the
    // offer. Replacing 1.0 therefore expects "1.0", "2.0" in that order, and opening 3.1 expects
    // "3.1", "2.0".
    facts.mine = {"2.0", 0};
    struct Case {
        Offer offer;
        QString title, line, button;
    };
    const QString app = "Norvale";
    // Replace has three lines under one title and button: same version, another version, and no
    // version known, where nullopt leads to lineRunning. An offer of kind none still gets the move
    // words instead of empty ones.
    const Case cases[] = {
        {Offer::replace(QStringLiteral("2.0"), true), tr("relocate.replace.title", app),
         tr("relocate.replace.lineSame", app, "2.0"), tr("relocate.replace.button", app)},
        {Offer::replace(QStringLiteral("1.0"), false), tr("relocate.replace.title", app),
         tr("relocate.replace.line", app, "1.0", "2.0"), tr("relocate.replace.button", app)},
        {Offer::replace(std::nullopt, false), tr("relocate.replace.title", app), tr("relocate.replace.lineRunning", app),
         tr("relocate.replace.button", app)},
        {Offer::openNewer("3.1", false), tr("relocate.newer.title", app), tr("relocate.newer.line", app, "3.1", "2.0"),
         tr("relocate.newer.button", app, "3.1")},
        {Offer::plain(K::notOurs), tr("relocate.notOurs.title"), tr("relocate.notOurs.line", app),
         tr("relocate.openApplications")},
        {Offer::plain(K::byHand), tr("relocate.byHand.title", app), tr("relocate.byHand.line", app),
         tr("relocate.openApplications")},
        {Offer::plain(K::none), tr("relocate.move.title", app), tr("relocate.move.line", app),
         tr("relocate.move.button", app)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RelocateSheet::title(c.offer, app), c.title);
        EXPECT_EQ(RelocateSheet::line(c.offer, facts, app), c.line);
        EXPECT_EQ(RelocateSheet::button(c.offer, app), c.button);
    }
    // The second argument of openNewer must not change the line.
    EXPECT_EQ(RelocateSheet::line(Offer::openNewer("3.1", true), facts, app),
              RelocateSheet::line(Offer::openNewer("3.1", false), facts, app));
}

TEST(RelocateSheetTest, ACopyOnADiskImageIsOfferedTheMoveWithTheEjectBox)
{
    TempDir dir;
    writeApp(dir.filePath("media/stick/norvale"), "2.0");
    QDir().mkpath(dir.filePath("opt"));
    Prefs prefs(dir.filePath("prefs.json"));
    // The text is one Linux mountinfo entry that puts a read-only iso9660 disc at the stick
    // folder. canonicalPath() returns an empty string for a folder that does not exist, so the app
    // is written first.
    RelocateDesk::Setup s = relocateSetup(
        dir, prefs, "media/stick/norvale",
        QStringLiteral("40 22 7:0 / %1 ro - iso9660 /dev/sr0 ro\n").arg(QDir(dir.filePath("media/stick")).canonicalPath()).toUtf8());
    int quits = 0;
    s.quit = [&] { ++quits; };
    RelocateDesk desk(s);
    // QSignalSpy::wait() counts just the signals that arrive while it waits, so this relies on
    // checkAtLaunch() answering from the event loop and not before it returns.
    QSignalSpy wanted(&desk, &RelocateDesk::showWanted);
    QObject::connect(&desk, &RelocateDesk::showWanted, &desk, [&] { RelocateWindow::show(desk); });
    desk.checkAtLaunch();
    ASSERT_TRUE(wanted.wait(5000));
    auto* sheet = qobject_cast<RelocateSheet*>(RelocateWindow::window());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(desk.offer().kind, K::move);
    EXPECT_TRUE(sheet->ejectBox()->isVisibleTo(sheet));
    EXPECT_TRUE(sheet->ejectBox()->isChecked());
    EXPECT_EQ(sheet->accept()->text(), tr("relocate.move.button", "Norvale"));
    EXPECT_FALSE(saveScreen(sheet, "relocation-offer", 2).isEmpty());

    // A second show brings the same window forward.
    RelocateWindow::show(desk);
    EXPECT_EQ(RelocateWindow::window(), sheet);

    sheet->ejectBox()->click();
    EXPECT_FALSE(desk.eject());
    // Escape declines: from a disk image nothing is remembered, and the window goes.
    QPointer<QWidget> held(sheet);
    QTest::keyClick(sheet, Qt::Key_Escape);
    // The guarded pointer turns null when the sheet is destroyed, not when it is merely hidden.
    // From here on sheet dangles, so the remaining checks read the desk, the prefs and the
    // counter.
    EXPECT_TRUE(nv::test::waitUntil([&] { return !held; }, 2000));
    EXPECT_EQ(desk.offer().kind, K::none);
    EXPECT_FALSE(prefs.contains(RelocateDesk::kDeclineKey));
    EXPECT_EQ(quits, 0);
}
