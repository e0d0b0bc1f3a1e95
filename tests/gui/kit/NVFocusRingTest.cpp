#include "gui/kit/NVFocusRing.h"

#include "gui/kit/NVButton.h"
#include "support/LayoutFaults.h"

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

} // namespace
} // namespace nv
