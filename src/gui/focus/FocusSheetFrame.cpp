/*
 * Swaps the body in a fixed order: renew makes an empty one, the caller fills its column, and
 * settle shows it. Only the object name of the focused part is carried over from the old body.
 */
#include "gui/focus/FocusSheetFrame.h"

#include "gui/focus/FocusText.h"
#include "gui/kit/NVStack.h"

#include <QApplication>
#include <QVBoxLayout>

namespace nv {

FocusSheetFrame::FocusSheetFrame(qreal width, QWidget* parent) : V3SheetFrame(width, parent) {}

QVBoxLayout* FocusSheetFrame::renew()
{
    const QWidget* had = QApplication::focusWidget();
    // Read before the old body is retired. A focused part without an object name counts as none.
    m_focused = had && m_body && m_body->isAncestorOf(had) ? had->objectName() : QString();
    nvRetire(m_body);
    m_body = new QWidget(this);
    m_column = nvVStack(kBodySpacing, {}, m_body);
    content()->addWidget(m_body);
    return m_column;
}

// Needs a renew first: until then both the body and its column are null.
FocusText* FocusSheetFrame::addCentred(const QString& text, const QuobiTextStyle& style,
                                       std::optional<QuobiColors::Field> ink)
{
    auto* label = new FocusText(text, style, ink, true, m_body);
    label->setAlignment(Qt::AlignHCenter);
    m_column->addWidget(label);
    return label;
}

void FocusSheetFrame::settle(QWidget* fallback)
{
    // Built whole before it shows: a part added to a shown body would show only later.
    m_body->show();
    // A search without a name would match any child widget, so it is skipped.
    QWidget* again = m_focused.isEmpty() ? nullptr : m_body->findChild<QWidget*>(m_focused);
    if (again && again->isEnabled())
        again->setFocus(Qt::TabFocusReason);
    else if (fallback && m_focused.isEmpty())
        fallback->setFocus(Qt::OtherFocusReason);
}

} // namespace nv
