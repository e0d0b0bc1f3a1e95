// The home update banner: when it shows for the updater's offer and the
// version put off, what the card says per phase, how its buttons stack in a
// narrow column, and the sheet written to screens/update-banner.png.
#include "gui/install/HomeUpdateBanner.h"

#include "core/base/Prefs.h"
#include "core/install/UpdaterFixture.h"
#include "gui/install/HomeUpdateBannerView.h"
#include "gui/kit/NVButton.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>

using namespace nv;
using namespace nv::test;
using Stage = Updater::Stage;

namespace {

// An updater whose check finds a version on a local server; its download
// address never answers, so a started install stays downloading.
struct OfferingUpdater : UpdaterFixture {
    // The setup runs before the updater is made and lays out a folder that looks like an installed
    // app: an identity file with the same bundle id and version 1.0, and a program that its owner
    // may run.
    OfferingUpdater()
        : UpdaterFixture("1.0", [](Updater::Setup& setup, const TempDir& dir) {
              setup.allowLoopbackHTTP = true;
              setup.installFolder = dir.filePath("opt/norvale");
              setup.bundleID = "app.norvale.desktop";
              dir.write("opt/norvale/norvale.identity", "identifier=app.norvale.desktop\nversion=1.0\n");
              dir.write("opt/norvale/norvale", "#!/bin/sh\n");
              // The file is written as plain text, so the right to execute it has to be given
              // separately.
              QFile::setPermissions(dir.filePath("opt/norvale/norvale"), QFile::ReadOwner | QFile::ExeOwner);
          })
    {
    }
    // Hides the base class's offer(), hence the qualified call below. The payload must be changed
    // and the address set up before check() runs, as the updater reads both from there.
    void offer(const QString& version)
    {
        QJsonObject payload = releasePayload(version, now());
        payload["url"] = server.url("/hang.tar.gz");
        server.set("/hang.tar.gz", {200, {}, true});
        UpdaterFixture::offer(payload);
        check(true);
    }
};

} // namespace

TEST(HomeUpdateBannerTest, ShowsANewerReleaseUnlessThatVersionWasPutOffWhileResting)
{
    OfferingUpdater o;
    // One banner lives through all the cases, so it has to follow each new offer and each change
    // of the stored version.
    HomeUpdateBanner banner(*o.updater, &o.prefs);
    EXPECT_FALSE(banner.showing()) << "nothing on offer";

    struct Case {
        QString offered;
        QString later;
        bool shows;
    };
    // Versions are compared part by part as numbers: 2.10 is newer than 2.1 because 10 is more
    // than 1, and 2.1.0 equals 2.1 because a missing part counts as 0. A version equal to or older
    // than the one put off stays hidden.
    const Case cases[] = {
        {"2.1", "", true},     {"2.1", "2.1", false}, {"2.1.1", "2.1", true}, {"2.10", "2.1", true},
        {"2.0", "2.1", false}, {"2.1.0", "2.1", false},
    };
    for (const Case& c : cases) {
        o.prefs.remove(HomeUpdateBanner::kLaterKey);
        o.offer(c.offered);
        ASSERT_TRUE(o.updater->available().has_value()) << o.updater->checkError().toStdString();
        // Stored only after the offer is in, so the banner must take the new value into account
        // without another check.
        if (!c.later.isEmpty())
            o.prefs.setText(HomeUpdateBanner::kLaterKey, c.later);
        EXPECT_EQ(banner.showing(), c.shows) << c.offered.toStdString() << " after " << c.later.toStdString();
        // Clears what the updater remembers of earlier offers, since the list goes down again: 2.0
        // is offered after 2.10.
        o.prefs.remove("nv.update.highestSeen");
    }

    // Later puts the version on offer off at once, and only that version.
    o.prefs.remove(HomeUpdateBanner::kLaterKey);
    o.offer("3.0");
    ASSERT_TRUE(banner.showing());
    EXPECT_EQ(banner.card()->title()->text(), "Norvale 3.0 is ready");
    QTest::mouseClick(banner.card()->laterButton(), Qt::LeftButton);
    EXPECT_EQ(o.prefs.text(HomeUpdateBanner::kLaterKey), "3.0");
    EXPECT_FALSE(banner.showing());

    // The update starts from the updater even for a version put off: the
    // banner comes back while it runs, without buttons.
    o.updater->install();
    // The download address does not answer, so the stage cannot move on while the lines below look
    // at the banner.
    EXPECT_EQ(o.updater->phase().stage, Stage::downloading);
    EXPECT_TRUE(banner.showing());
    EXPECT_FALSE(banner.card()->buttonsShown());
    EXPECT_TRUE(banner.card()->phaseShown());
}

TEST(HomeUpdateBannerTest, SaysWhereTheUpdateStandsAndStacksItsButtonsWhenNarrow)
{
    using P = Updater::Phase;
    struct Case {
        P phase;
        QString line;
        bool buttons;
    };
    // The share is cut and not rounded: 0.999 gives 99% and 0.426 gives 42%, so 100% appears only
    // at 1.0. A negative share or one that is not a number drops the percentage. The buttons are
    // there at rest, while checking and after a failure, when pressing them makes sense.
    const Case cases[] = {
        {P{Stage::idle, 0, {}}, "", true},
        {P{Stage::checking, 0, {}}, "", true},
        {P{Stage::downloading, 0.999, {}}, "Downloading the update… 99%", false},
        {P{Stage::downloading, 0.426, {}}, "Downloading the update… 42%", false},
        {P{Stage::downloading, 0, {}}, "Downloading the update… 0%", false},
        {P{Stage::downloading, 1.0, {}}, "Downloading the update… 100%", false},
        {P{Stage::downloading, -1, {}}, "Downloading the update…", false},
        {P{Stage::downloading, std::nan(""), {}}, "Downloading the update…", false},
        {P{Stage::verifying, 0, {}}, "Checking the update…", false},
        {P{Stage::installing, 0, {}}, "Installing the new Norvale…", false},
        {P{Stage::failed, 0, "The download server answered HTTP 404. <b>x</b>"}, "The download server answered HTTP 404. <b>x</b>", true},
    };
    int updates = 0;
    HomeUpdateBannerView view("2.1", "2.0", P{}, [&] { ++updates; }, {});
    // The same view goes through all phases, so set() must also take away what the phase before
    // had put there.
    for (const Case& c : cases) {
        view.set("2.1", "2.0", c.phase);
        EXPECT_EQ(view.phaseText(), c.line);
        EXPECT_EQ(view.phaseShown(), !c.line.isEmpty()) << c.line.toStdString();
        EXPECT_EQ(view.buttonsShown(), c.buttons) << c.line.toStdString();
    }
    // The message may contain anything a server sent; as plain text the tags in it are shown and
    // not interpreted.
    EXPECT_EQ(view.failureLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(view.line()->text(), "You have 2.0. Norvale restarts by itself once the update is in.");

    // The last case left the view in the failed phase, which has its buttons showing; in a running
    // phase there would be nothing to click or measure.
    view.resize(280, 400);
    view.show();
    QTest::mouseClick(view.updateButton(), Qt::LeftButton);
    EXPECT_EQ(updates, 1);
    const QRect now = view.updateButton()->geometry(), later = view.laterButton()->geometry();
    EXPECT_LT(now.bottom(), later.top()) << "stacked, the update button first";
    EXPECT_EQ(now.width(), later.width());
    view.resize(420, 400);
    // Lets the event loop run once, so that the new width is laid out before the positions are
    // read.
    QTest::qWait(1);
    const QRect wideNow = view.updateButton()->geometry(), wideLater = view.laterButton()->geometry();
    EXPECT_LT(wideNow.right(), wideLater.left()) << "side by side";
    // Side by side, the middles may differ by up to three pixels, which leaves room for buttons of
    // slightly different heights.
    EXPECT_LT(std::abs(wideNow.center().y() - wideLater.center().y()), 4);
}

TEST(HomeUpdateBannerTest, WritesTheSheetOfPhases)
{
    using P = Updater::Phase;
    QWidget* canvas = galleryCanvas(false);
    // Owns the canvas, and through it the layout, captions and views put on it.
    std::unique_ptr<QWidget> owner(canvas);
    auto* column = new QVBoxLayout(canvas);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    const std::pair<const char*, P> states[] = {
        {"ready", P{}},
        {"downloading", P{Stage::downloading, 0.426, {}}},
        {"installing", P{Stage::installing, 0, {}}},
        {"failed", P{Stage::failed, 0, "The download was damaged or changed (checksum mismatch). Nothing was installed."}},
    };
    for (const auto& [caption, phase] : states) {
        column->addWidget(galleryCaption(QString::fromLatin1(caption), canvas));
        auto* view = new HomeUpdateBannerView("2.1", "2.0", phase, {}, {}, canvas);
        // 340 is the width of the canvas, 388, less the two margins of 24.
        view->setFixedWidth(340);
        column->addWidget(view);
    }
    // Takes up the height left over, so the cards keep their own height and are not stretched.
    column->addStretch(1);
    canvas->resize(388, 880);
    canvas->show();
    EXPECT_FALSE(saveScreen(canvas, "update-banner").isEmpty());
}
