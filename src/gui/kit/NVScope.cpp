#include "gui/kit/NVScope.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace nv {

namespace {
const QString kScopeName = QStringLiteral("nvScope");

bool systemIsDark()
{
    const QPalette p = QGuiApplication::palette();
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}
} // namespace

NVViewEnv NVViewEnv::base(const QWidget*)
{
    NVViewEnv env;
    env.dark = systemIsDark();
    env.increasedContrast = NVAccessibility::systemIncreaseContrastCached.load();
    return env.with({});
}

NVViewEnv NVViewEnv::with(const NVScopeValues& v) const
{
    NVViewEnv env = *this;
    if (v.dark)
        env.dark = *v.dark;
    if (v.forceIncreaseContrast && *v.forceIncreaseContrast)
        env.increasedContrast = true;
    if (v.forceReduceMotion && *v.forceReduceMotion)
        env.reduceMotion = true;
    if (v.textFactor)
        env.textFactor = *v.textFactor;
    if (v.language)
        env.language = *v.language;
    if (v.world)
        env.quobiColors = QuobiColors::following(*v.world);
    env.palette = NVPalette::quobi(env.increasedContrast);
    return env;
}

NVViewEnv NVViewEnv::of(const QWidget* widget)
{
    // Outermost overrides first, so the nearest one wins.
    QList<const NVScope*> scopes;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (const NVScope* scope = NVScope::find(w))
            scopes.prepend(scope);
    NVViewEnv env = base(widget);
    for (const NVScope* scope : scopes)
        env = env.with(scope->values());
    return env;
}

QEvent::Type NVScope::changeEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

NVScope::NVScope(QWidget* widget)
    : QObject(widget), m_widget(widget)
{
    setObjectName(kScopeName);
}

NVScope* NVScope::find(const QWidget* widget)
{
    return widget ? widget->findChild<NVScope*>(kScopeName, Qt::FindDirectChildrenOnly) : nullptr;
}

NVScope& NVScope::on(QWidget* widget)
{
    if (NVScope* scope = find(widget))
        return *scope;
    return *new NVScope(widget);
}

void NVScope::set(const NVScopeValues& values)
{
    if (m_values == values)
        return;
    m_values = values;
    if (m_widget)
        reapply(m_widget);
}

void NVScope::reapply(QWidget* top)
{
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        QEvent event(changeEventType());
        QCoreApplication::sendEvent(w, &event);
        w->updateGeometry();
        w->update();
    }
}

void nvScope(QWidget* widget, const NVScopeValues& values) { NVScope::on(widget).set(values); }

} // namespace nv
