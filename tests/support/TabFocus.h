// Moving keyboard focus the way a person does, with Tab, for the tests of sheets.
#pragma once

#include <QApplication>
#include <QStringList>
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

// Tabs once round the active `window`, from where the focus is, until a stop
// comes again, and names what a person would miss on the way: a stop on a
// scroll area or its viewport (it shows no ring and says nothing), and a
// control the Tab reached that is left out of sight in a scroll area round
// it. Empty when every stop is a control in view. `stops`, when given,
// receives the stops in order.
QStringList tabRoundFaults(QWidget* window, QList<QWidget*>* stops = nullptr);

} // namespace nv::test
