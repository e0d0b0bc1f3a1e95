#include "gui/kit/NVOnScreen.h"
#include "support/Patience.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace nv {
namespace {

// A sheet that reaches its size only as it shows, or once it is on the
// display, as a sheet fitting itself to its parts or filled in later does.
class GrowingSheet : public QDialog {
public:
    GrowingSheet(QWidget* parent, QSize atShow) : QDialog(parent), m_atShow(atShow)
    {
        setFixedSize(200, 100);
        nvKeepOnScreen(this);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        setFixedSize(m_atShow);
        QDialog::showEvent(event);
    }

private:
    QSize m_atShow;
};

QRect area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// How far the sheet's middle lies from its window's.
QPoint offCentre(const QWidget& sheet, const QWidget& window)
{
    return sheet.frameGeometry().center() - window.frameGeometry().center();
}

bool centred(const QWidget& sheet, const QWidget& window)
{
    const QPoint off = offCentre(sheet, window);
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1 && area().contains(sheet.frameGeometry());
}

struct Window {
    QWidget window;
    Window()
    {
        const QRect room = area();
        window.setGeometry(room.x() + room.width() / 8, room.y() + room.height() / 8, room.width() * 3 / 4,
                           room.height() * 3 / 4);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

// Whatever size a sheet ends at, it opens over the middle of its window: the
// size it takes as it shows, and a size it takes once it is on the display.
TEST(NVOnScreenTest, ASheetOpensOverTheMiddleOfItsWindowInTheSizeItEndsAt)
{
    Window w;
    const QSize room = area().size();
    GrowingSheet atShow(&w.window, QSize(room.width() / 2, room.height() / 2));
    atShow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&atShow));
    EXPECT_TRUE(centred(atShow, w.window)) << offCentre(atShow, w.window).y();

    GrowingSheet later(&w.window, QSize(240, 120));
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    later.setFixedSize(room.width() / 2, room.height() * 2 / 3);
    EXPECT_TRUE(nv::test::waitUntil([&] { return centred(later, w.window); }, 2000)) << offCentre(later, w.window).y();
    // Taller than the screen leaves: sized down to it, and on it.
    later.setMinimumSize(0, 0);
    later.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    later.resize(room.width() / 2, room.height() * 2);
    EXPECT_TRUE(nv::test::waitUntil([&] { return area().contains(later.frameGeometry()); }, 2000));
}

// A sheet put somewhere else stays there as it grows; only its edge keeps it on the screen.
TEST(NVOnScreenTest, ASheetPutElsewhereStaysWhereItWasPut)
{
    Window w;
    GrowingSheet sheet(&w.window, QSize(240, 120));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    const QPoint put = area().topLeft() + QPoint(10, 10);
    sheet.move(put);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.pos() == put; }, 2000));
    sheet.setFixedSize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(sheet.pos(), put);
}

// A widget made without a parent and shown before it was put into a page
// was a window for a moment, and kept on screen as every window is. Once in
// the page it is the layout's: shown with the page and resized with it, it
// stays where the layout puts it, never where a window would be centred.
TEST(NVOnScreenTest, AWidgetThatStopsBeingAWindowKeepsItsLayoutsPlace)
{
    Window w;
    auto* column = new QVBoxLayout(&w.window);
    auto* above = new QWidget;
    above->setFixedHeight(120);
    column->addWidget(above);
    auto* section = new QWidget;
    section->setMinimumSize(300, 80);
    // As Qt's first polish of a window asks for it.
    nvKeepOnScreen(section);
    section->show();
    column->addWidget(section);
    column->addStretch(1);
    section->show();
    const auto inPlace = [&] {
        // Whatever was asked for it has been done, a later layout pass included.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return section->parentWidget() == &w.window && section->x() == above->x() && section->width() == above->width()
            && section->y() == above->geometry().bottom() + 1 + column->spacing();
    };
    EXPECT_TRUE(inPlace()) << section->x() << "," << section->y();
    w.window.resize(w.window.width() - 120, w.window.height() - 40);
    EXPECT_TRUE(inPlace()) << section->x() << "," << section->y();
    w.window.hide();
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    EXPECT_TRUE(inPlace()) << section->x() << "," << section->y();
}

} // namespace nv
