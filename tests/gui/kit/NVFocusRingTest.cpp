#include "gui/kit/NVFocusRing.h"

#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "support/LayoutFaults.h"
#include "support/Screens.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

NVFocusRing* shownRing(QWidget* window)
{
    QApplication::processEvents();
    for (NVFocusRing* ring : window->findChildren<NVFocusRing*>())
        if (ring->isVisible())
            return ring;
    return nullptr;
}

// A button flush with the edges of the box it sits in: its ring reaches past
// the box, so it must be drawn where nothing cuts it, and follow the box.
TEST(NVFocusRingTest, AControlFlushWithItsBoxKeepsItsWholeRing)
{
    QWidget window;
    window.resize(320, 220);
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    before->move(200, 10);
    auto* box = new QWidget(&window);
    box->setGeometry(40, 40, 120, 44);
    auto* button = new NVButton(QStringLiteral("Go"), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::compact, false}, box);
    button->setGeometry(box->rect());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    button->setFocus(Qt::TabFocusReason);
    NVFocusRing* ring = shownRing(&window);
    ASSERT_TRUE(ring);
    const auto wholeAround = [&] {
        const QRect seen = test::seenRect(ring, &window);
        EXPECT_EQ(seen, QRect(ring->mapTo(&window, QPoint(0, 0)), ring->size()));
        EXPECT_TRUE(seen.contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size()).adjusted(-5, -5, 5, 5)));
    };
    wholeAround();
    // The box moves (a layout, a larger text): the ring goes with it.
    box->move(70, 100);
    wholeAround();

    // Inside scrolled content the ring goes no higher than the content, so it scrolls along.
    QScrollArea scroller;
    scroller.resize(300, 120);
    auto* content = new QWidget;
    content->resize(280, 400);
    auto* inner = new QWidget(content);
    inner->setGeometry(20, 300, 120, 44);
    auto* deep = new NVButton(QStringLiteral("Deep"), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::compact, false}, inner);
    deep->setGeometry(inner->rect());
    scroller.setWidget(content);
    scroller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scroller));
    QApplication::setActiveWindow(&scroller);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scroller));
    // The window gave it focus on showing; the ring shows for focus from the keyboard.
    deep->clearFocus();
    deep->setFocus(Qt::TabFocusReason);
    NVFocusRing* deepRing = shownRing(&scroller);
    ASSERT_TRUE(deepRing);
    EXPECT_EQ(deepRing->parentWidget(), content);
    EXPECT_TRUE(deepRing->geometry().contains(QRect(deep->mapTo(content, QPoint(0, 0)), deep->size()).adjusted(-5, -5, 5, 5)));
}

// Most sheets make their buttons first and lay them out after: the ring of a
// control made without a parent draws round it, never over its face.
TEST(NVFocusRingTest, TheRingOfAControlMadeWithoutAParentLeavesItsFaceAsItWas)
{
    // Every window of the program gets the root, as start-up has it.
    nvRootEveryWindow();
    QDialog window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(32, 32, 32, 32);
    // The buttons flush with their row, so their rings are drawn on the window.
    auto* foot = new QWidget(&window);
    auto* row = new QHBoxLayout(foot);
    row->setContentsMargins(0, 0, 0, 0);
    auto* first = new NVButton(QStringLiteral("Keep it on"), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true});
    auto* second = new NVButton(QStringLiteral("Turn off"), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true});
    row->addWidget(first);
    row->addWidget(second);
    column->addWidget(foot);
    window.resize(400, 140);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The face well inside the ring's line: what the button draws there, with the ring off and on.
    const QRect face = QRect(first->mapTo(&window, QPoint(0, 0)), first->size()).adjusted(8, 8, -8, -8);
    second->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage off = window.grab(face).toImage();
    first->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(shownRing(&window));
    EXPECT_NE(shownRing(&window)->parentWidget(), foot);
    const QImage on = window.grab(face).toImage();
    EXPECT_EQ(on, off);
    test::saveScreen(&window, QStringLiteral("focusring-parentless"));
}

} // namespace
} // namespace nv
