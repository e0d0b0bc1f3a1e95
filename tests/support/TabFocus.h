// Moving keyboard focus the way a person does, with Tab, for the tests of sheets.
#pragma once

#include "support/Patience.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <string>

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

// The shown control named `name` in `window` (a view made afresh shows it on
// the loop's next turn), reached by Tab.
inline bool tabTo(QWidget* window, const char* name)
{
    QWidget* target = nullptr;
    const auto shown = [&] {
        for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (w->isVisible())
                return (target = w) != nullptr;
        return false;
    };
    return nv::test::waitUntil(shown, 2000) && tabTo(window, target);
}

// Presses `key` on whatever holds the keyboard focus, as a person's key press
// goes; false when nothing holds it.
inline bool pressWhereFocused(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus)
        QTest::keyClick(focus, key);
    return focus != nullptr;
}

// What one Tab round of a window met: the stops in order, and what a person
// would miss on the way (one line each).
struct TabRound {
    QList<QWidget*> stops;
    QStringList faults;
    // The faults, one a line, for a test's message.
    std::string said() const { return faults.join(u'\n').toStdString(); }
};

// Tabs once round the active `window`, from where the focus is, until a stop
// comes again. A fault is a stop on a scroll area with no ring round it, or
// on its viewport (it shows no ring and says nothing), or a control the Tab
// reached that is left out of sight in a scroll area round it.
TabRound tabRound(QWidget* window);

// Scrolls every scroll area shown in `window` to its end, as a person who has
// read down does; false when none of them can scroll.
bool scrollToTheEnd(QWidget* window);

} // namespace nv::test
