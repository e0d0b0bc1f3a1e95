#include "gui/shell/TrayItem.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVEnvironment.h"
#include "gui/shell/AppQuitGate.h"

#include <QPixmap>

namespace nv {

TrayItem::TrayItem(const GuardState& state, std::function<void()> open, StatusItemLabel::DeepSource deep,
                   QObject* parent)
    : QObject(parent), m_label(state, std::move(deep)), m_open(std::move(open))
{
    connect(&m_label, &StatusItemLabel::changed, this, &TrayItem::refresh);
    connect(&m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && m_activate)
            m_activate(m_tray.geometry());
        else if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) && m_open)
            m_open();
    });
}

QIcon TrayItem::iconOf(const StatusItemModel& model, const QColor& tint)
{
    QIcon icon;
    for (qreal dpr : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(StatusItemLabel::render(model, dpr, tint)));
    return icon;
}

bool TrayItem::show()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    m_menu.addAction(nv::tr(QStringLiteral("widget2.open")), this, [this] {
        if (m_open)
            m_open();
    });
    m_menu.addAction(nv::tr(QStringLiteral("mac.panel.quit"), StatusItemLabel::displayName()), this,
                     [] { AppQuitGate::requestQuit(); });
    m_tray.setContextMenu(&m_menu);
    refresh();
    m_tray.show();
    return true;
}

void TrayItem::refresh()
{
    if (!m_tray.isVisible() && m_tray.contextMenu() == nullptr)
        return;
    const StatusItemModel model = m_label.model();
    // The label changes its words every second at most; redraw only then.
    if (m_hasShown && model == m_shown)
        return;
    m_shown = model;
    m_hasShown = true;
    const QColor tint = NVEnvironment::systemIsDark() ? QColor(Qt::white) : QColor(Qt::black);
    m_tray.setIcon(iconOf(model, tint));
    m_tray.setToolTip(model.spoken);
}

} // namespace nv
