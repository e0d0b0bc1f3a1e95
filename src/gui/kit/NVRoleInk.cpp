/*
 * Keeps the palette roles of plain widgets current. nvInk and nvFill find or create the one
 * binding that lives as a child of the widget, store their role in it and apply it at once. The
 * binding then filters the widget's events and applies again when something may have changed the
 * colours. Ink and fill share that binding, so setting one keeps the other.
 */
#include "gui/kit/NVRoleInk.h"

#include "gui/kit/NVScope.h"

#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace nv {

namespace {

// Kept as a child of the widget; re-resolves its roles on every change.
class RoleBinding : public QObject {
public:
    static RoleBinding& on(QWidget* widget)
    {
        static const QString name = QStringLiteral("nvRoleBinding");
        // Direct children only, so a nested widget's binding is not taken for this one's.
        if (auto* found = widget->findChild<RoleBinding*>(name, Qt::FindDirectChildrenOnly))
            return *found;
        auto* binding = new RoleBinding(widget);
        binding->setObjectName(name);
        return *binding;
    }

    std::optional<NVRoleKey> ink;
    std::optional<NVRoleKey> fill;

    void apply()
    {
        // setPalette sends a PaletteChange, which eventFilter answers with apply() again; the flag
        // stops that from recursing.
        if (!m_widget || m_applying)
            return;
        m_applying = true;
        const NVViewEnv env = NVViewEnv::of(m_widget);
        const QPalette shown = m_widget->palette();
        QPalette pal = shown;
        if (ink) {
            const QColor c = env[*ink];
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                pal.setColor(role, c);
        }
        if (fill) {
            pal.setColor(QPalette::Window, env[*fill]);
            // A plain child widget does not paint its Window colour unless it fills its
            // background.
            m_widget->setAutoFillBackground(true);
        }
        // Asked again at each show, move and recolouring, a widget mostly has
        // its colours already; setting them anyway resolves its palette again.
        if (pal != shown)
            m_widget->setPalette(pal);
        m_applying = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (watched == m_widget
            && (type == NVScope::changeEventType() || type == QEvent::Show || type == QEvent::ParentChange
                || type == QEvent::PaletteChange))
            apply();
        // The event is only observed, so the widget still handles it.
        return false;
    }

private:
    explicit RoleBinding(QWidget* widget)
        : QObject(widget), m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    QPointer<QWidget> m_widget;
    bool m_applying = false;
};

} // namespace

void nvInk(QWidget* widget, NVRoleKey role)
{
    RoleBinding& binding = RoleBinding::on(widget);
    binding.ink = role;
    binding.apply();
}

void nvFill(QWidget* widget, NVRoleKey role)
{
    RoleBinding& binding = RoleBinding::on(widget);
    binding.fill = role;
    binding.apply();
}

} // namespace nv
