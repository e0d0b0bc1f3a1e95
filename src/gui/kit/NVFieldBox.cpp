/*
 * Paints the box behind an entry and repaints it as the entry gains or loses focus, which it
 * learns by filtering the entry's events.
 */
#include "gui/kit/NVFieldBox.h"

#include "gui/kit/NVField.h"
#include "gui/kit/NVScope.h"

#include <QEvent>
#include <QPainter>

namespace nv {

NVFieldBox::NVFieldBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void NVFieldBox::setInput(QWidget* input)
{
    // The former entry must stop reporting here once it is replaced.
    if (m_input)
        m_input->removeEventFilter(this);
    m_input = input;
    if (input)
        input->installEventFilter(this);
}

bool NVFieldBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    // The focus event is only observed and still reaches the entry.
    return QWidget::eventFilter(watched, event);
}

void NVFieldBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Once the entry is destroyed the pointer is null and the border is drawn unfocused.
    NVField::paintBox(p, rect(), m_input && m_input->hasFocus(), NVViewEnv::of(this));
}

} // namespace nv
