/*
 * Drives the sheet that asks for agreement to changed legal documents, through a real desk whose
 * network side is replaced by callbacks. The desk is told of a requirement and then asked to show
 * it, which makes a sheet appear as a child of the followed window. The sheet's buttons act on the
 * desk, and the desk's state decides whether the sheet waits, shows an error or goes away. A
 * second test saves pictures of the sheet in light and dark.
 */
#include "gui/support/LegalUpdateSheet.h"
#include "support/Patience.h"

#include "gui/kit/NVButton.h"
#include "gui/kit/QuobiWait.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace nv;

namespace {

NVLegalRequired both()
{
    return *NVLegalRequired::fromJson(QJsonObject{{"terms", "4"}, {"privacy", "3"}, {"summary", "Clearer refunds"},
                                                  {"effective_at", 1772704800}});
}

// The accept callback captures `this`, so a desk holder must stay where it was built. `desk` is
// declared last and so is destroyed first, while `hold` and `answer`, which the callback reads,
// still exist.
struct LegalSheetDesk {
    LegalSheetDesk()
    {
        LegalUpdateDesk::Setup s;
        s.engineVersion = [] { return 45; };
        s.accept = [this](const QMap<QString, QString>&) {
            // Keeps the request in flight for as long as a test wants to look at the waiting
            // state. The click in the test returns while this loop spins, so the desk must run
            // accept away from the GUI thread.
            while (hold.load())
                QThread::msleep(5);
            return answer;
        };
        s.refreshLegal = [](auto then) { then(std::nullopt); };
        s.linked = [] { return true; };
        desk = std::make_unique<LegalUpdateDesk>(s);
    }
    std::atomic<bool> hold{false};
    ControlReply answer{200, {{"ok", true}}};
    std::unique_ptr<LegalUpdateDesk> desk;
};

} // namespace

TEST(LegalUpdateSheetTest, AgreeWaitsThenWithdrawsAndEscapeIsNotNow)
{
    LegalSheetDesk d;
    QWidget window;
    window.resize(1180, 780);
    window.show();
    LegalUpdateSheet::follow(*d.desk, &window);
    d.desk->took(both());
    d.desk->considerShowing(0);
    LegalUpdateSheet* sheet = nullptr;
    // The sheet may not exist at once, so the condition looks for it again on each try and keeps
    // the pointer it finds.
    ASSERT_TRUE(nv::test::waitUntil([&] { return (sheet = window.findChild<LegalUpdateSheet*>()) != nullptr; }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    ASSERT_EQ(sheet->readLinks().size(), 2);
    EXPECT_EQ(sheet->readLinks()[0]->text(), "Read the terms");
    EXPECT_EQ(sheet->agreeButton()->buttonStyle().kind, sheet->notNowButton()->buttonStyle().kind)
        << "two choices of equal weight";
    EXPECT_EQ(sheet->agreeButton()->width(), sheet->notNowButton()->width());

    d.hold = true;
    sheet->agreeButton()->click();
    EXPECT_EQ(sheet->agreeButton()->text(), "Agreeing…");
    EXPECT_FALSE(sheet->agreeButton()->isEnabled());
    EXPECT_FALSE(sheet->notNowButton()->isEnabled());
    EXPECT_TRUE(sheet->wait()->isVisibleTo(sheet));
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_TRUE(d.desk->presented()) << "Escape does nothing while agreeing";
    // The failing reply goes in before `hold` is released. Accept reads `answer` only after seeing
    // the flag drop, so the order ensures that it returns this reply and not the successful
    // default.
    d.answer = {200, {{"ok", false}, {"error", QJsonObject{{"code", "server_down"}, {"message", "Try again later."}}}}};
    d.hold = false;
    ASSERT_TRUE(nv::test::waitUntil([&] { return !d.desk->accepting(); }, 5000));
    EXPECT_TRUE(sheet->errorRow()->isVisibleTo(sheet));

    // Withdrawing may delete the sheet, so the raw pointer can't be used after Escape. The wait
    // below accepts either end, deleted or merely hidden.
    QPointer<LegalUpdateSheet> shown(sheet);
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(d.desk->presented());
    ASSERT_TRUE(nv::test::waitUntil([&] { return !shown || !shown->isVisible(); }, 5000));
}

TEST(LegalUpdateSheetTest, Screens)
{
    auto* gallery = test::galleryCanvas(false);
    auto* grid = new QGridLayout(gallery);
    grid->setSpacing(16);
    for (bool dark : {false, true}) {
        auto* canvas = test::galleryCanvas(dark);
        canvas->resize(1180, 780);
        canvas->show();
        int row = 0;
        for (const NVLegalRequired& r : {both(), *NVLegalRequired::fromJson(QJsonObject{{"terms", "5"}})}) {
            LegalSheetDesk d;
            // Built on the stack after its desk, the sheet is destroyed before both the desk and
            // its parent canvas, so the canvas never deletes it a second time.
            LegalUpdateSheet sheet(r, *d.desk, {}, {}, canvas);
            sheet.show();
            QTest::qWait(60);
            auto* label = new QLabel;
            label->setPixmap(sheet.grab());
            grid->addWidget(label, row++, dark ? 1 : 0, Qt::AlignTop);
        }
        delete canvas;
    }
    gallery->adjustSize();
    EXPECT_FALSE(test::saveScreen(gallery, "legal-update").isEmpty());
    delete gallery;
}
