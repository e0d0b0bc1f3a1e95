// Moving keyboard focus the way a person does, with Tab, for the tests of sheets.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace nv::test {

// Tabs until `target` holds the focus; false when it never does. The first
// Tab of a fresh window lands on its first control.
inline bool tabTo(QWidget* window, QWidget* target)
{
    if (!QApplication::focusWidget())
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

} // namespace nv::test
