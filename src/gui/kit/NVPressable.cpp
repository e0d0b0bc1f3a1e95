/*
 * Turns Return and Enter into clicks, repaints on press and release, and on a scope change lets
 * the subclass refresh itself before layouts ask its size again.
 */
#include "gui/kit/NVPressable.h"

#include "gui/kit/NVScope.h"

#include <QKeyEvent>

namespace nv {

NVPressable::NVPressable(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

void NVPressable::keyPressEvent(QKeyEvent* event)
{
    // A held key repeats: its first press clicks, and the repeats go on to QAbstractButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool NVPressable::event(QEvent* event)
{
    if (NVScope::isChange(this, event)) {
        environmentChanged();
        updateGeometry();
    }
    return QAbstractButton::event(event);
}

} // namespace nv
