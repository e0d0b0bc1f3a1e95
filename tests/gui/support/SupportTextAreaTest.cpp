/*
 * Puts a plain line edit above the two text areas and moves the focus between them, looking each
 * time for a visible ring that encloses the focused editor. Both areas go through the same steps,
 * since the feedback box is used through the support box's type. A last picture is saved with the
 * focus in the feedback box.
 */
#include "gui/support/SupportTextArea.h"

#include "gui/kit/NVFocusRing.h"
#include "gui/support/FeedbackTextArea.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

// The help and complaint box and the feedback box show the focus ring around
// the whole box while typing goes there, from Tab or from a click.
TEST(SupportTextAreaTest, TheRingSurroundsTheBoxWhileItHasFocus)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(12, 12, 12, 12);
    auto* before = new QLineEdit(&window);
    column->addWidget(before);
    auto* support = new SupportTextArea(QStringLiteral("What happened"), QStringLiteral("At least 10 characters."), &window);
    column->addWidget(support);
    auto* feedback = new FeedbackTextArea(QStringLiteral("Your idea"), &window);
    column->addWidget(feedback);
    window.resize(520, 520);
    window.show();
    QApplication::setActiveWindow(&window);
    // A widget has keyboard focus only in an active window, so every check below depends on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (SupportTextArea* area : std::initializer_list<SupportTextArea*>{support, feedback}) {
        SCOPED_TRACE(area->editor()->accessibleName().toStdString());
        // A ring on screen around this box's editor.
        const auto ringShown = [&] {
            // Lets pending events run first, so that the answer reflects the latest focus change.
            // A ring counts only if it holds both the top left and the bottom right corner of the
            // editor, so one around some other field or around part of the box doesn't pass.
            QApplication::processEvents();
            const QPoint editor = area->editor()->mapTo(&window, QPoint(0, 0));
            for (NVFocusRing* ring : window.findChildren<NVFocusRing*>())
                if (ring->isVisible() && ring->geometry().contains(editor)
                    && ring->geometry().contains(area->editor()->mapTo(&window, area->editor()->rect().bottomRight())))
                    return true;
            return false;
        };

        // Each round starts from the line edit, which gives Tab a known starting point and shows
        // that no ring is left from the round before.
        before->setFocus(Qt::OtherFocusReason);
        EXPECT_FALSE(ringShown());
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(area->editor()->hasFocus());
        EXPECT_TRUE(ringShown()) << "Tab";
        before->setFocus(Qt::OtherFocusReason);
        EXPECT_FALSE(ringShown()) << "leaving hides it";
        // In a scroll area the viewport receives the mouse, so the click goes there and not to the
        // editor itself.
        QTest::mouseClick(area->editor()->viewport(), Qt::LeftButton);
        ASSERT_TRUE(area->editor()->hasFocus());
        EXPECT_TRUE(ringShown()) << "a click";
        before->setFocus(Qt::OtherFocusReason);
        // The next box is the next Tab from the first field.
        QWidget::setTabOrder(before, feedback->editor());
    }
    // The loop leaves the focus in the line edit, so it is moved back to have a ring in the
    // picture.
    feedback->editor()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(test::saveScreen(&window, "support-text-area-focus").isEmpty());
}
