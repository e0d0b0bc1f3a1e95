/*
 * Passes the host's bus calls on to the item and keeps no copy of its state, so a property read
 * gives the item's value at that moment. In the other direction, the item's change signals are
 * relayed as the bus signals that tell the host to read again. The item is also the QObject
 * parent, so the adaptor is deleted with it.
 */
#include "platform/StatusNotifierItemAdaptor.h"

#include "platform/StatusNotifierItem.h"

namespace nv::platform {

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem* item)
    : QDBusAbstractAdaptor(item), m_item(item)
{
    connect(item, &StatusNotifierItem::iconChanged, this, &StatusNotifierItemAdaptor::NewIcon);
    connect(item, &StatusNotifierItem::toolTipChanged, this, &StatusNotifierItemAdaptor::NewToolTip);
    connect(item, &StatusNotifierItem::titleChanged, this, &StatusNotifierItemAdaptor::NewTitle);
    // Unlike the three relays above, this one carries its data: label and guide travel in the
    // signal itself.
    connect(item, &StatusNotifierItem::labelChanged, this, &StatusNotifierItemAdaptor::XAyatanaNewLabel);
}

QString StatusNotifierItemAdaptor::id() const { return m_item->id(); }
QString StatusNotifierItemAdaptor::title() const { return m_item->title(); }
SniPictures StatusNotifierItemAdaptor::iconPixmap() const { return m_item->icon(); }
SniToolTip StatusNotifierItemAdaptor::toolTip() const { return m_item->toolTip(); }
QDBusObjectPath StatusNotifierItemAdaptor::menu() const { return QDBusObjectPath(m_item->menuPath()); }
QString StatusNotifierItemAdaptor::label() const { return m_item->label(); }
QString StatusNotifierItemAdaptor::labelGuide() const { return m_item->labelGuide(); }

void StatusNotifierItemAdaptor::Activate(int x, int y) { m_item->hostActivated(QPoint(x, y)); }
// A middle click does what a click does: the item has one action.
void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y) { m_item->hostActivated(QPoint(x, y)); }
void StatusNotifierItemAdaptor::ContextMenu(int x, int y) { m_item->hostAskedMenu(QPoint(x, y)); }
// Accepts the host's scroll call and does nothing with it.
void StatusNotifierItemAdaptor::Scroll(int, const QString&) {}

} // namespace nv::platform
