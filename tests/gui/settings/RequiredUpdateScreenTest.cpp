/*
 * Checks the screen for a required update, first through its static functions and then as a live
 * widget. Tables feed sentence(), statusLine() and buttonEnabled() with gates and phases, so
 * wording and rounding are tested without a window. The other tests build screens over Fixture,
 * whose desk talks to a backend of lambdas and notes pages in a list instead of opening them.
 * Phases are pushed in with showPhase(), so no download has to run. The last test saves a picture
 * of three phases in light and dark.
 */
#include "gui/settings/RequiredUpdateScreen.h"

#include "core/base/Prefs.h"
#include "core/install/NVMakerPage.h"
#include "core/settingsdesks/UpdateGateDesk.h"
#include "gui/design/AppFonts.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "support/FakeUrlOpener.h"
#include "support/Screens.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Stage = Updater::Stage;

namespace {

// desk comes last because its initialiser calls backend(), which stores this and the address of
// prefs. The lambdas write to installs and pages, so the fixture must stay where it was built for
// as long as the desk is used.
struct Fixture {
    test::TempDir dir;
    Prefs prefs{dir.filePath(QStringLiteral("prefs.json"))};
    Updater updater{Updater::Setup{}, &prefs};
    int installs = 0;
    QList<QUrl> pages;
    UpdateGateDesk desk{backend()};

    UpdateGateDesk::Backend backend()
    {
        UpdateGateDesk::Backend b;
        b.installedVersion = [] { return qint64(45); };
        // With no release held, pressing the button leads to the product page and not to an
        // install.
        b.releaseHeld = [] { return false; };
        b.install = [this] { ++installs; };
        b.openLink = [this](const QUrl& url) { pages << url; };
        b.prefs = &prefs;
        return b;
    }
};

// Starts from none() and sets just the status and the two versions, so a sentence can differ
// between cases only through those versions and the dev flag.
NVUpdateGate gate(std::optional<QString> appVersion, std::optional<QString> version)
{
    NVUpdateGate g = NVUpdateGate::none();
    g.status = NVUpdateGate::Status::required;
    g.appVersion = std::move(appVersion);
    g.version = std::move(version);
    return g;
}

} // namespace

TEST(RequiredUpdateScreenTest, SentenceNamesTheVersionsItKnows)
{
    // Every case ends with this sentence, whichever versions are known.
    const QString tail = QStringLiteral(" Protection stays on while you update.");
    const struct {
        // A missing new version drops its whole sentence. The installed version loses its brackets
        // in two cases: when it reads "dev", and when the dev flag is set even though it reads
        // 1.4.0.
        NVUpdateGate gate;
        bool dev;
        QString sentence;
    } cases[] = {
        {gate("1.4.0", "1.5.0"), false,
         "This version (1.4.0) is no longer supported. Version 1.5.0 is ready." + tail},
        {gate("1.4.0", std::nullopt), false, "This version (1.4.0) is no longer supported." + tail},
        {gate("dev", "1.5.0"), false, "This version is no longer supported. Version 1.5.0 is ready." + tail},
        {gate("1.4.0", std::nullopt), true, "This version is no longer supported." + tail},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RequiredUpdateScreen::sentence(c.gate, c.dev), c.sentence);
}

TEST(RequiredUpdateScreenTest, StatusFollowsTheUpdatersPhase)
{
    const struct {
        Updater::Phase phase;
        // Empty means that no status line is shown at all, which is what idle and checking expect.
        std::optional<QString> line;
        // True for idle and failed alone, so a failed update can be tried again while one in
        // progress cannot be started twice.
        bool enabled;
    } cases[] = {
        {{Stage::idle, 0, {}}, std::nullopt, true},
        {{Stage::checking, 0, {}}, std::nullopt, false},
        {{Stage::downloading, 0.42, {}}, QStringLiteral("Downloading \u00b7 42 %"), false},
        {{Stage::downloading, 0.999, {}}, QStringLiteral("Downloading \u00b7 99 %"), false},
        {{Stage::downloading, 0, {}}, QStringLiteral("Downloading \u00b7 0 %"), false},
        {{Stage::downloading, -1, {}}, QStringLiteral("Downloading\u2026"), false},
        {{Stage::downloading, std::numeric_limits<double>::quiet_NaN(), {}}, QStringLiteral("Downloading\u2026"), false},
        {{Stage::verifying, 1, {}}, QStringLiteral("Checking the download\u2026"), false},
        {{Stage::installing, 1, {}}, QStringLiteral("Installing. Norvale restarts by itself."), false},
        {{Stage::failed, 0, QStringLiteral("The download was cut off.")}, QStringLiteral("The download was cut off."), true},
    };
    for (const auto& c : cases) {
        // The percentage is cut off, not rounded: 0.999 gives 99 %, so 100 is not shown early. A
        // fraction of -1 or NaN counts as unknown and gives the line without a number.
        EXPECT_EQ(RequiredUpdateScreen::statusLine(c.phase, QStringLiteral("Norvale")), c.line);
        EXPECT_EQ(RequiredUpdateScreen::buttonEnabled(c.phase), c.enabled);
    }
}

TEST(RequiredUpdateScreenTest, ReturnUpdatesOnlyWhileTheButtonIsEnabledAndHelpOpensTheContactPage)
{
    // Catches the help link, which goes out by another way than the update button: that one
    // reports through the desk's backend into f.pages.
    test::FakeUrlOpener opener;
    Fixture f;
    RequiredUpdateScreen screen(f.desk, f.updater);
    screen.resize(900, 640);
    screen.show();
    QApplication::setActiveWindow(&screen);
    // Focus and shortcuts in Qt belong to the active window, so the keys are sent only once this
    // one is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    EXPECT_EQ(screen.updateButton()->text(), "Download the update");
    auto* title = screen.findChild<QLabel*>(QStringLiteral("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(title)->role(), QAccessible::Heading);

    // Without a held release the button sends the person to the product's page.
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_EQ(f.pages, QList<QUrl>{UpdateGateDesk::productPage()});

    // The second argument changes the button's text to "Update now", while the phase alone
    // disables it.
    screen.showPhase({Stage::checking, 0, {}}, true);
    EXPECT_EQ(screen.updateButton()->text(), "Update now");
    EXPECT_FALSE(screen.updateButton()->isEnabled());
    EXPECT_TRUE(screen.statusText().isEmpty());
    QTest::keyClick(&screen, Qt::Key_Return);
    // Still the one page from the first Return: the key must respect the disabled button.
    EXPECT_EQ(f.pages.size(), 1);

    screen.showPhase({Stage::failed, 0, QStringLiteral("The download was cut off.")}, false);
    EXPECT_EQ(screen.statusText(), "The download was cut off.");
    QTest::keyClick(&screen, Qt::Key_Return);
    // After a failure the button works again, and with false as the second argument Return goes to
    // the product page once more.
    EXPECT_EQ(f.pages.size(), 2);

    screen.helpButton()->click();
    EXPECT_EQ(opener.opened, QList<QUrl>{NVMakerPage::url(QStringLiteral("/norvale/legal/contact"))});
}

// The "Update · Norvale …" capsule hugs its one line, however tall the row beside the picture is.
TEST(RequiredUpdateScreenTest, TheEyebrowCapsuleHugsItsLineAtEveryTextSize)
{
    AppFonts::registerAll();
    for (DynamicTypeSize size : {DynamicTypeSize::large, DynamicTypeSize::accessibility2}) {
        // A new fixture and screen for each size, so no layout from the smaller text carries over
        // to the larger.
        Fixture f;
        RequiredUpdateScreen screen(f.desk, f.updater);
        nvRoot(&screen, size);
        screen.resize(900, 640);
        screen.show();
        QApplication::processEvents();
        auto* eyebrow = screen.findChild<NVEyebrow*>();
        ASSERT_TRUE(eyebrow);
        // The two checks form a band of one pixel either way around the height the capsule needs
        // at its real width. A capsule stretched by its row fails the first, a clipped one the
        // second.
        EXPECT_LE(eyebrow->height(), eyebrow->heightForWidth(eyebrow->width()) + 1) << "text size " << int(size);
        EXPECT_GE(eyebrow->height(), eyebrow->heightForWidth(eyebrow->width()) - 1) << "text size " << int(size);
    }
}

TEST(RequiredUpdateScreenTest, Screens)
{
    AppFonts::registerAll();
    // Declared before the sheet, so it is destroyed after it: the screens inside the sheet refer
    // to this desk and updater.
    Fixture f;
    QWidget sheet;
    auto* grid = nvVStack(0, {}, &sheet);
    const Updater::Phase phases[] = {{Stage::idle, 0, {}},
                                     {Stage::downloading, 0.42, {}},
                                     {Stage::failed, 0, QStringLiteral("The update could not be checked. Try again in a moment.")}};
    for (const bool dark : {false, true}) {
        auto* row = new QWidget(&sheet);
        auto* line = nvHStack(0, {}, row);
        // The scope is set on the row, so the three screens placed in it share one appearance.
        nvScope(row, {.dark = dark});
        for (const Updater::Phase& phase : phases) {
            auto* screen = new RequiredUpdateScreen(f.desk, f.updater, row);
            screen->setFixedSize(760, 520);
            screen->showPhase(phase, phase.stage == Stage::idle);
            line->addWidget(screen);
        }
        grid->addWidget(row);
    }
    sheet.show();
    sheet.adjustSize();
    QApplication::processEvents();
    EXPECT_FALSE(test::saveScreen(&sheet, QStringLiteral("required-update")).isEmpty());
}
