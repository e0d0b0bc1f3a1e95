/*
 * Puts one label on the desktop through one of two routes: an item on the bus when a host answers,
 * or else Qt's tray icon. show() picks the route and fills the menu before the first refresh().
 * After that a change of the label runs refresh(), which takes a new record, tells the label
 * whether to tick each second, and redraws when the record differs from the last one shown. Single
 * clicks from both routes meet in clicked().
 */
#include "gui/shell/TrayItem.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVEnvironment.h"
#include "gui/shell/AppQuitGate.h"
#include "platform/StatusNotifierItem.h"

#include <QPixmap>

namespace nv {

TrayItem::TrayItem(const GuardState& state, std::function<void()> open, StatusItemLabel::DeepSource deep,
                   QObject* parent)
    : QObject(parent), m_label(state, std::move(deep)), m_open(std::move(open))
{
    connect(&m_label, &StatusItemLabel::changed, this, &TrayItem::refresh);
    connect(&m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            clicked(m_tray.geometry());
        else if (reason == QSystemTrayIcon::DoubleClick && m_open)
            m_open();
    });
}

TrayItem::~TrayItem() = default;

QIcon TrayItem::iconOf(const StatusItemModel& model, const QColor& tint)
{
    QIcon icon;
    // Gives pixmaps of 22 and 44 pixels a side, so Qt can choose one to suit the screen.
    for (qreal dpr : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(StatusItemLabel::renderSquare(model, dpr, tint)));
    return icon;
}

// The function from setActivate() comes before opening the window; with neither set, a click does
// nothing.
void TrayItem::clicked(const QRect& where)
{
    if (m_activate)
        m_activate(where);
    else if (m_open)
        m_open();
}

QList<platform::DBusMenu::Entry> TrayItem::menuEntries() const
{
    const QString name = StatusItemLabel::displayName();
    return {{nv::tr(QStringLiteral("mac.panel.open"), name),
             [this] {
                 if (m_open)
                     m_open();
             }},
            {nv::tr(QStringLiteral("mac.panel.quit"), name), [] { AppQuitGate::requestQuit(); }}};
}

void TrayItem::buildMenu()
{
    // One list of entries serves the exported menu and the menu the item pops itself.
    const QList<platform::DBusMenu::Entry> entries = menuEntries();
    if (m_item)
        m_item->setMenu(entries);
    // Clearing first lets the menu be built again without doubling its entries.
    m_menu.clear();
    for (const platform::DBusMenu::Entry& entry : entries)
        m_menu.addAction(entry.title, this, entry.chosen);
}

bool TrayItem::show()
{
    if (platform::StatusNotifierItem::hostAnswers(m_bus)) {
        // Held locally until its show() succeeds. On failure it is destroyed at the end of the
        // block, m_item stays empty and Qt's tray icon is tried instead.
        auto item = std::make_unique<platform::StatusNotifierItem>(m_bus, QStringLiteral("norvale"));
        // The host gives the click's point; the panel drops from there.
        connect(item.get(), &platform::StatusNotifierItem::activated, this,
                [this](const QPoint& at) { clicked(at.isNull() ? QRect() : QRect(at, QSize(1, 1))); });
        connect(item.get(), &platform::StatusNotifierItem::menuAsked, this, [this](const QPoint& at) { m_menu.popup(at); });
        if (item->show()) {
            // Must come before buildMenu() and refresh(), which choose the route by whether m_item
            // is set.
            m_item = std::move(item);
            buildMenu();
            m_item->setTitle(StatusItemLabel::displayName());
            refresh();
            return true;
        }
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    buildMenu();
    // Must come before refresh(): with no item, a hidden icon and no context menu, refresh()
    // returns at once, and the icon would be shown without its picture.
    m_tray.setContextMenu(&m_menu);
    refresh();
    m_tray.show();
    return true;
}

void TrayItem::refresh()
{
    // A label change that arrives before show() stops here, so an item not yet shown does not hold
    // the clock.
    if (!m_item && !m_tray.isVisible() && m_tray.contextMenu() == nullptr)
        return;
    // The menu follows the language; the exported one tells the host only of a change.
    if (m_item)
        m_item->setMenu(menuEntries());
    const StatusItemModel model = m_label.model();
    // Only a countdown needs the clock's every second; the rest changes with the state.
    m_label.setCounting(model.countsDown);
    // The label changes its words every second at most; redraw only then.
    if (m_hasShown && model == m_shown)
        return;
    m_shown = model;
    // Without this flag, a first record equal to the default m_shown would not be drawn.
    m_hasShown = true;
    const QColor tint = NVEnvironment::systemIsDark() ? QColor(Qt::white) : QColor(Qt::black);
    if (m_item) {
        // One picture at density 2, 44 pixels a side.
        m_item->setIcon(StatusItemLabel::renderSquare(model, 2, tint));
        m_item->setLabel(model.text.value_or(QString()), model.text.value_or(QString()));
        m_item->setToolTip(StatusItemLabel::displayName(), model.spoken);
        return;
    }
    m_tray.setIcon(iconOf(model, tint));
    m_tray.setToolTip(model.spoken);
}

} // namespace nv
