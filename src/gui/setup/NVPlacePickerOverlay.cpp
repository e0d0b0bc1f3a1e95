/*
 * Puts the picker on a layer over its host and keeps it centred, limited in height and holding the
 * keyboard focus. Host resizes arrive through the event filter and changes in the picker's own
 * size as layout requests; both end in place(), which sets the list height before it measures the
 * card. The constructor notes the focused widget and the destructor gives the focus back.
 */
#include "gui/setup/NVPlacePickerOverlay.h"

#include "gui/design/NVMetrics.h"
#include "gui/design/NVShadowPainter.h"
#include "gui/kit/NVScope.h"
#include "gui/setup/NVPlacePicker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace nv {

NVPlacePickerOverlay::NVPlacePickerOverlay(NVPlacePicker* picker, QWidget* host) : QWidget(host), m_picker(picker)
{
    setObjectName(QStringLiteral("nv.setup.placeOverlay"));
    picker->setParent(this);
    host->installEventFilter(this);
    setGeometry(host->rect());
    // A hidden widget gets its resize event only once it is shown, so the card is placed by hand
    // before the first show.
    place();
    show();
    raise();
    // Must be read before the picker takes the focus, or the way back would be lost.
    m_keysWere = QApplication::focusWidget();
    m_picker->setFocus(Qt::OtherFocusReason);
}

NVPlacePickerOverlay::~NVPlacePickerOverlay()
{
    // The QPointer is null if that widget was deleted meanwhile.
    if (m_keysWere && m_keysWere->isEnabled() && m_keysWere->isVisible())
        m_keysWere->setFocus(Qt::OtherFocusReason);
}

qreal NVPlacePickerOverlay::listHeight(qreal available)
{
    // With kChrome 290, a height of 600 gives a list of 310; 400 would give 110 and is raised to
    // 176; 900 would give 610 and is cut to 430.
    return std::clamp(available - kChrome, kMinList, kMaxList);
}

bool NVPlacePickerOverlay::event(QEvent* event)
{
    // The picker's list grew or shrank: centre it again.
    if (event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

bool NVPlacePickerOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

bool NVPlacePickerOverlay::focusNextPrevChild(bool next)
{
    QWidget* from = QApplication::focusWidget();
    if (!from || !isAncestorOf(from))
        return QWidget::focusNextPrevChild(next);
    // Walks the window's focus chain until it comes back to the start, so a lone control keeps the
    // focus.
    for (QWidget* w = from; (w = next ? w->nextInFocusChain() : w->previousInFocusChain()) != from;)
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    // True even when nothing moved, or Qt would look for the next control outside the card.
    return true;
}

void NVPlacePickerOverlay::resizeEvent(QResizeEvent*)
{
    place();
}

void NVPlacePickerOverlay::place()
{
    m_picker->setListHeight(listHeight(height()));
    const QSize size(m_picker->width(), std::min(m_picker->sizeHint().height(), height()));
    const QRect was = m_picker->geometry();
    const QRect now(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    m_picker->setGeometry(now);
    // The shadow reaches outside the picker, where Qt repaints nothing on its own when the picker shrinks.
    if (was != now) {
        const QMargins reach = NVShadowPainter::outerMargins(NV::Shadow::e2).toMargins() + QMargins(1, 1, 1, 1);
        // The old area is repainted to clear the former shadow, the new one to draw it.
        update(was.marginsAdded(reach) | now.marginsAdded(reach));
    }
}

void NVPlacePickerOverlay::mousePressEvent(QMouseEvent* event)
{
    // A click on the dimmed layer does nothing at all.
    event->accept();
}

void NVPlacePickerOverlay::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(kScrim)));
    NVShadowPainter::paintOuter(p, QRectF(m_picker->geometry()), NVPlacePicker::kRadius, NV::Shadow::e2, env.scheme());
}

} // namespace nv
