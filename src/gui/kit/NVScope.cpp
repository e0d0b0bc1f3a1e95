#include "gui/kit/NVScope.h"

#include "gui/design/NVEnvironment.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVWidgetTable.h"

#include <QApplication>
#include <QPointer>
#include <QVarLengthArray>
#include <QWidget>

namespace nv {

namespace {
const QString kScopeName = QStringLiteral("nvScope");
const char* const kFollowsRoot = "nvFollowsRoot";

// The scope on each widget that has one.
using Scopes = NVWidgetTable<NVScope>;

// What the window's root hands its content.
NVViewEnv rootValues(const QWidget* widget)
{
    const NVEnvironment root = NVEnvironment::of(widget);
    NVViewEnv env;
    env.dark = root.dark;
    env.increasedContrast = root.increasedContrast || root.forceIncreaseContrast;
    env.reduceMotion = root.forceReduceMotion || NVAccessibility::systemReduceMotionCached.load();
    env.textSize = root.textSize;
    env.script = root.script;
    env.interfaceScript = root.interfaceScript;
    env.mascotScript = root.mascotScript;
    env.direction = root.direction;
    return env;
}

// One subtree's overrides over the values above it.
void overrideWith(NVViewEnv& env, const NVScopeValues& v)
{
    if (v.dark)
        env.dark = *v.dark;
    if (v.forceIncreaseContrast && *v.forceIncreaseContrast)
        env.increasedContrast = true;
    if (v.forceReduceMotion && *v.forceReduceMotion)
        env.reduceMotion = true;
    if (v.textSize)
        env.textSize = *v.textSize;
    if (v.language)
        env.language = *v.language;
    if (v.world)
        env.quobiColors = QuobiColors::following(*v.world);
}

// What follows from the values, worked out once after the last override.
void settle(NVViewEnv& env)
{
    env.textFactor = nvTextSizeFactor(env.textSize);
    env.palette = NVPalette::quobi(env.increasedContrast);
}
} // namespace

NVViewEnv NVViewEnv::base(const QWidget* widget)
{
    NVViewEnv env = rootValues(widget);
    settle(env);
    return env;
}

NVViewEnv NVViewEnv::with(const NVScopeValues& values) const
{
    NVViewEnv env = *this;
    overrideWith(env, values);
    settle(env);
    return env;
}

NVViewEnv NVViewEnv::of(const QWidget* widget)
{
    // Found nearest first, applied outermost first, so the nearest one wins.
    QVarLengthArray<const NVScope*, 8> found;
    if (!Scopes::isEmpty())
        for (const QWidget* w = widget; w; w = w->parentWidget())
            if (const NVScope* scope = NVScope::find(w))
                found.append(scope);
    NVViewEnv env = rootValues(widget);
    for (auto scope = found.crbegin(); scope != found.crend(); ++scope)
        overrideWith(env, (*scope)->values());
    settle(env);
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
    Scopes::hold(widget, this);
}

NVScope* NVScope::find(const QWidget* widget)
{
    return widget ? Scopes::of(widget) : nullptr;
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
    // A view may make its children again as it takes the change: those it
    // dropped are gone by their turn, and the new ones read the scope as made.
    QList<QPointer<QWidget>> widgets{top};
    for (QWidget* w : top->findChildren<QWidget*>())
        widgets << w;
    for (const QPointer<QWidget>& w : widgets) {
        if (!w)
            continue;
        QEvent event(changeEventType());
        QCoreApplication::sendEvent(w, &event);
        if (!w)
            continue;
        w->updateGeometry();
        w->update();
    }
}

bool NVScope::isChange(QWidget* widget, QEvent* event)
{
    if (event->type() == QEvent::Show && !widget->property(kFollowsRoot).toBool()) {
        if (NVRootModifier* root = NVRootModifier::of(widget)) {
            widget->setProperty(kFollowsRoot, true);
            QObject::connect(root, &NVRootModifier::environmentChanged, widget, [widget] {
                QEvent change(changeEventType());
                QCoreApplication::sendEvent(widget, &change);
            });
        }
    }
    return event->type() == changeEventType();
}

void nvScope(QWidget* widget, const NVScopeValues& values) { NVScope::on(widget).set(values); }

} // namespace nv

// Its meta-object is compiled with it, not in the kit's shared moc unit: see NVScreen.cpp.
#include "moc_NVScope.cpp"
