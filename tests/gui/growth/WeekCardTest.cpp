// The week card: the picture drawn the same from the same figures, in the
// record's language, exported as a 1080 × 1920 PNG into a folder only this
// user may enter; the sheet's file made again only when the figures change,
// Save written beside the chosen file and renamed over it (and saying when
// it failed), Copy putting the picture on the clipboard, Share showing the
// file; pictures of the card and the sheet.
#include "gui/growth/NVWeekCardExport.h"
#include "core/base/Async.h"
#include "gui/growth/NVWeekCardView.h"
#include "gui/growth/WeekCardSheet.h"
#include "support/Patience.h"

#include "core/accountdesks/ReferralDesk.h"
#include "core/growth/DemoGrowthBackend.h"
#include "core/growth/InviteDesk.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/L10nFixture.h"
#include "core/l10n/NVText.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRunsText.h"
#include "support/EngineFolder.h"
#include "support/FakeClipboard.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/SmoothCorners.h"
#include "support/TempDir.h"
#include "support/XdgOpenStandIn.h"
#include "platform/FileManager.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThreadPool>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Fills both optional fields, while kBare below leaves them empty, so the two cover the longest
// and the shortest card.
const NVWeekCardModel kFull{"14 – 20 Dec", 5, 1234, 95, QStringLiteral("www.norvale.app/norvale/i/FLY-4821"), "en"};
const NVWeekCardModel kBare{"14 – 20 Dec", 0, 3, std::nullopt, std::nullopt, "en"};

// Takes the place of the shared file manager for as long as it lives. The destructor sets null
// rather than what was there before, so two of these must not overlap.
class ShownItems final : public platform::FileManager {
public:
    ShownItems() { platform::FileManager::setShared(this); }
    ~ShownItems() override { platform::FileManager::setShared(nullptr); }
    void showItem(const QString& path, std::function<void(bool)> done) override
    {
        shown << path;
        // Answers before showItem() returns, so a test can look at the outcome right after the
        // click, without waiting.
        done(opens);
    }
    QStringList shown;
    bool opens = true;
};

// The desks a sheet reads, signed out and with no figures yet.
struct SheetWorld {
    // invite keeps pointers to toasts and referrals, so it is declared last and destroyed first. A
    // sheet built on this world takes references to its members and must go before the world does.
    test::EngineFolder engine;
    std::unique_ptr<GuardState> guard = test::quietGuard();
    // The summary answers with an error, so the sheet has to make its card without any figures
    // from the engine.
    StatsDesk stats{StatsDesk::Backend{[] { return qint64(0); }, [] { return Engine::StatsSummaryResult(err(AccountError{})); }}};
    // The call succeeds but carries no referral, so the card starts without an invite link.
    ReferralDesk referrals{ReferralDesk::Backend{[] { return AccountResult<std::optional<NVReferral>>(std::nullopt); },
                                                 [] { return false; }}};
    NVToastCenter toasts;
    InviteDesk invite{GrowthDeskParts{[] { return false; }, &toasts, &referrals}};
};

} // namespace

TEST(WeekCardTest, PictureAndFile)
{
    const QImage one = NVWeekCardView::render(kFull);
    EXPECT_EQ(one.size(), QSize(1080, 1920));
    // QImage compares size and pixels, so one differing pixel between two renderings of the same
    // model fails here.
    EXPECT_EQ(one, NVWeekCardView::render(kFull));
    EXPECT_NE(one, NVWeekCardView::render(kBare));
    // A point near the corner is fully opaque: the background reaches the edges, and the corners
    // of the exported picture are not cut round.
    EXPECT_EQ(qAlpha(one.pixel(5, 5)), 255);

    QStringList texts = NVWeekCardView::texts(kBare);
    // The title and the span come first, so the first figure and its caption are the entries at 2
    // and 3. The days are given out of seven: 0 makes "0/7".
    EXPECT_EQ(texts.mid(2, 2), (QStringList{"0/7", nv::tr("growth.mac.card.daysOnTrack", qint64(0))}));
    // Each figure brings a value and a caption: 1 + 1 + 2 × 2 + 1 = 7. The missing third figure
    // and the missing link leave no empty entries behind.
    EXPECT_EQ(texts.size(), 7); // title, span, two figures, brand
    EXPECT_TRUE(NVWeekCardView::texts(kFull).contains("1234"));
    NVWeekCardModel hindi = kBare;
    // The language comes from the model and not from the running app, so the title changes though
    // no language was chosen here.
    hindi.language = "hi";
    EXPECT_EQ(NVWeekCardView::texts(hindi).first(), nv::tr("growth.mac.card.title", inLanguage("hi")));

    test::TempDir dir;
    const auto folder = NVWeekCardExport::folderIn(QString(), dir.path());
    ASSERT_TRUE(folder);
    // Qt keeps the rights of group and others in the hex digits 0x0070 and 0x0007; the mask covers
    // both, and neither may have any right.
    EXPECT_EQ(QFileInfo(*folder).permissions() & 0x0077, 0);
    const auto file = NVWeekCardExport::file(kFull, folder);
    ASSERT_TRUE(file);
    EXPECT_EQ(QFileInfo(*file).fileName(), QStringLiteral("Norvale-week-card.png"));
    EXPECT_EQ(QImage(*file).size(), QSize(1080, 1920));
    QFile::copy(*file, test::screensDir() + "/week-card.png");
    const auto bare = NVWeekCardExport::file(kBare, dir.path());
    ASSERT_TRUE(bare);
    // QFile::copy does not overwrite, so a picture left by an earlier run would stay in place of
    // the new one.
    QFile::remove(test::screensDir() + "/week-card-bare.png");
    QFile::copy(*bare, test::screensDir() + "/week-card-bare.png");

    // A link planted where the shared fallback folder goes is never written through.
    test::TempDir other;
    // The name carries the user's id and must be just the one folderIn() builds, or the link would
    // not be in its way.
    const QString planted = other.path() + "/norvale-share-" + QString::number(::getuid());
    // The link leads to a real folder that can be written to, so the refusal below comes from its
    // being a link and not from a missing target.
    ASSERT_TRUE(QFile::link(dir.path(), planted));
    EXPECT_FALSE(NVWeekCardExport::folderIn(QString(), other.path()));
}

TEST(WeekCardTest, SaveKeepsTheOldFileWhenTheCopyFails)
{
    test::TempDir dir;
    const auto card = NVWeekCardExport::file(kBare, dir.path());
    ASSERT_TRUE(card);
    const QString existing = dir.write("mine/old.png", "the person's own file");
    // saveCopy() returns a value when it fails and nothing when it succeeds, so false means here
    // that the copy was made.
    EXPECT_FALSE(NVWeekCardExport::saveCopy(*card, existing));
    EXPECT_EQ(QImage(existing).size(), QSize(1080, 1920));
    // A path below a plain file can never be created, which makes the write fail even for a user
    // with every right.
    const QString blocked = dir.write("blocked", "a file, not a folder");
    EXPECT_TRUE(NVWeekCardExport::saveCopy(*card, blocked + "/week.png").has_value());
    // The source does not exist, and the target holds a good picture from the save above; the next
    // line checks that it is still whole.
    EXPECT_TRUE(NVWeekCardExport::saveCopy(dir.path() + "/missing.png", existing).has_value());
    EXPECT_EQ(QImage(existing).size(), QSize(1080, 1920));
}

TEST(WeekCardTest, SheetMakesTheFileOncePerFiguresAndActs)
{
    SheetWorld world;
    GuardState& state = *world.guard;
    StatsDesk& stats = world.stats;
    NVToastCenter& toasts = world.toasts;
    InviteDesk& invite = world.invite;
    test::TempDir dir;
    // Counts the calls of makeFile. The closures below hold this and the other locals by
    // reference, so a test can change failWrite or where between steps and the sheet sees it.
    int made = 0;
    bool failWrite = false;
    // A name typed without its extension still saves a picture.
    std::optional<QString> where = dir.path() + "/saved/week";
    WeekCardSheet::Parts parts;
    // An empty answer is how a failed write is reported to the sheet.
    parts.makeFile = [&](const NVWeekCardModel& model) -> std::optional<QString> {
        ++made;
        if (failWrite)
            return std::nullopt;
        return NVWeekCardExport::file(model, dir.path());
    };
    parts.askWhere = [&](QWidget*, const QString& proposed) {
        EXPECT_EQ(proposed, QStringLiteral("Norvale-week-card.png"));
        return where;
    };
    parts.toasts = &toasts;
    WeekCardSheet sheet(state, stats, invite, parts);
    EXPECT_FALSE(sheet.button("nv.weekCard.save")->isEnabled());
    // Nothing is written while the sheet is closed, whatever changes.
    Q_EMIT stats.changed();
    Q_EMIT state.changed();
    // Work that the two signals may have queued gets its chance to run, so a count of 0 means it
    // was not asked for rather than not yet done.
    QApplication::processEvents();
    EXPECT_EQ(made, 0);
    sheet.show();
    // The file is not ready at once when the sheet opens, so the test waits before it looks at the
    // buttons.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.ready(); }, 5000));
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(sheet.button("nv.weekCard.save")->isEnabled());
    Q_EMIT stats.changed(); // the same figures: no new file
    QApplication::processEvents();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(sheet.preview()->accessibleName(), sheet.model().spoken());
    EXPECT_FALSE(test::saveScreen(&sheet, "week-card-sheet").isEmpty());

    test::FakeClipboard clipboard;
    sheet.copy();
    ASSERT_EQ(clipboard.images.size(), 1);
    EXPECT_EQ(clipboard.images[0].size(), QSize(1080, 1920));
    EXPECT_EQ(toasts.current()->lead, nv::tr("growth.mac.card.copied"));

    {
        ShownItems files;
        QTest::mouseClick(sheet.button("nv.weekCard.share"), Qt::LeftButton);
        EXPECT_EQ(files.shown, QStringList{*sheet.file()});
        // Still the line from Copy: when the file could be shown, Share adds no message of its
        // own.
        EXPECT_EQ(toasts.current()->lead, nv::tr("growth.mac.card.copied"));
    }
    // A desktop whose xdg-open has nothing to show the folder with: the
    // sheet says so, copies where the card is, and the card is there.
    {
        test::XdgOpenStandIn xdgOpen(3);
        QTest::mouseClick(sheet.button("nv.weekCard.share"), Qt::LeftButton);
        ASSERT_TRUE(nv::test::waitUntil([&] { return toasts.current()->lead == nv::tr("growth.mac.card.notShown"); }, 10000));
        // xdg-open is asked for the folder that holds the file and not for the file itself, which
        // would open the picture in a viewer.
        EXPECT_EQ(xdgOpen.asked(), QStringList{QFileInfo(*sheet.file()).absolutePath()});
    }
    EXPECT_TRUE(toasts.current()->text.contains(*sheet.file()));
    // The only text put on the clipboard is the path from the failed Share; Copy before it put an
    // image.
    EXPECT_EQ(clipboard.texts, QStringList{*sheet.file()});
    EXPECT_EQ(QImage(*sheet.file(), "PNG").size(), QSize(1080, 1920));

    sheet.save();
    ASSERT_TRUE(nv::test::waitUntil([&] { return toasts.current()->lead == nv::tr("growth.mac.card.saved"); }, 5000));
    // The typed name has no extension, so nothing is written under it and the picture is at
    // saved/week.png. The test has not made the folder "saved" either, so saving has to.
    EXPECT_FALSE(QFileInfo::exists(*where));
    EXPECT_EQ(QImage(*where + ".png", "PNG").size(), QSize(1080, 1920));
    where = dir.write("flat", "x") + "/week.png";
    // askWhere reads the changed path through its reference. The path runs through the plain file
    // "flat", so no folder can be made there and the save must fail.
    sheet.save();
    ASSERT_TRUE(nv::test::waitUntil([&] { return toasts.current()->lead == nv::tr("growth.mac.card.saveFailed"); }, 5000));

    // A file that could not be made: the failure line, and the buttons stay off.
    failWrite = true;
    // The new backend brings an invite link, which changes the model. The sheet therefore asks for
    // a new file, and by now failWrite is set.
    invite.setBackend(std::make_shared<DemoGrowthBackend>());
    invite.refresh(true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.failed(); }, 5000));
    EXPECT_TRUE(sheet.model().inviteLink.has_value());
    EXPECT_FALSE(sheet.button("nv.weekCard.copy")->isEnabled());
    // Closing needs no file, so it stays possible after the failure.
    EXPECT_TRUE(sheet.button("nv.weekCard.close")->isEnabled());
    EXPECT_TRUE(sheet.findChild<QWidget*>("nv.weekCard.failed")->isVisible());
    // Background work may still use the closures, which refer to locals of this test, so it has to
    // end before they are destroyed.
    nv::backgroundPool().waitForDone();
}

TEST(WeekCardTest, ASavedNameEndsInPng)
{
    // The ending is compared without regard to case and kept as typed. Another ending is part of
    // the name, so "week.card" gets ".png" added, and "png" without a dot is a name and not an
    // ending.
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"/home/p/week", "/home/p/week.png"},
        {"/home/p/week.png", "/home/p/week.png"},
        {"/home/p/week.PNG", "/home/p/week.PNG"},
        {"/home/p/week.card", "/home/p/week.card.png"},
        {"/home/p/png", "/home/p/png.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVWeekCardExport::pngName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.saved)) << c.chosen;
}

// The sheet to a screen reader: a heading, the preview one picture named by
// what the card says; its corners drawn smooth; its own texts in the
// language chosen while it is open.
TEST(WeekCardTest, SheetReadsRightAndFollowsTheLanguage)
{
    test::L10nFixture fixture;
    // Builds one catalogue entry with an English and a Hindi text by joining raw string pieces.
    // Nothing is escaped, so a quote or a backslash in a text would break the JSON.
    const auto both = [](const char* en, const char* hi) -> QByteArray {
        return QByteArray(R"({"localizations":{"en":{"stringUnit":{"state":"translated","value":")") + en
               + R"("}},"hi":{"stringUnit":{"state":"translated","value":")" + hi + R"("}}}})";
    };
    fixture.languages({"en:ready", "hi:ready"})
        .main("{\"growth.mac.card.sheetTitle\":" + both("Your week card", "आपका हफ़्ता")
              + ",\"growth.mac.card.sheetLine\":" + both("Share it", "साझा करें")
              + ",\"growth.mac.card.save\":" + both("Save", "सहेजें") + ",\"growth.mac.close\":" + both("Close", "बंद")
              + "}")
        .load();
    const auto choose = test::L10nFixture::choose;
    // Chosen before the sheet is built, so its first texts are English and the change further down
    // happens while it is open.
    choose("en");
    SheetWorld world;
    GuardState& state = *world.guard;
    StatsDesk& stats = world.stats;
    NVToastCenter& toasts = world.toasts;
    InviteDesk& invite = world.invite;
    test::TempDir dir;
    WeekCardSheet::Parts parts;
    // askWhere stays unset, as this test never saves.
    parts.makeFile = [&](const NVWeekCardModel& model) { return NVWeekCardExport::file(model, dir.path()); };
    parts.toasts = &toasts;
    WeekCardSheet sheet(state, stats, invite, parts);
    sheet.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.ready(); }, 5000));

    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(sheet.findChild<QWidget*>("nv.weekCard.title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->role(), QAccessible::Heading);
    EXPECT_EQ(title->text(QAccessible::Name), QStringLiteral("Your week card"));
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(sheet.preview());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->role(), QAccessible::Graphic);
    EXPECT_EQ(preview->text(QAccessible::Name), sheet.model().spoken());
    // The words are drawn into the picture and are not children of it, so a reader hears the one
    // name and not each text again.
    EXPECT_EQ(preview->childCount(), 0);

    // Along the top-left arc some pixels lie between the sheet's colour and the card's.
    EXPECT_GE(test::pixelsBetween(sheet.grab().toImage(), sheet.preview()->geometry().topLeft(), int(WeekCardSheet::kRadius)), 4);

    choose("hi");
    EXPECT_EQ(sheet.findChild<NVRunsText*>("nv.weekCard.title")->text(), QStringLiteral("आपका हफ़्ता"));
    // The window's own name has to change along with the visible title, or a reader would go on
    // announcing the old language.
    EXPECT_EQ(sheet.accessibleName(), QStringLiteral("आपका हफ़्ता"));
    EXPECT_EQ(sheet.button("nv.weekCard.save")->text(), QStringLiteral("सहेजें"));
    EXPECT_EQ(sheet.button("nv.weekCard.close")->text(), QStringLiteral("बंद"));
    // The line is looked up by its words among all the texts of the sheet, so the check does not
    // depend on an object name.
    bool lineFound = false;
    for (const NVRunsText* t : sheet.findChildren<NVRunsText*>())
        lineFound = lineFound || t->text() == QStringLiteral("साझा करें");
    EXPECT_TRUE(lineFound);
    choose("en");
    // makeFile refers to dir, so pending work must finish before the folder is removed.
    nv::backgroundPool().waitForDone();
}

