#include "gui/design/NVRootModifier.h"

#include "core/l10n/QuobiLocaleStore.h"

#include "gui/design/NVAccessibilityObserver.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVEveryWindow.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/NVWidgetTable.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace nv {

namespace {
// The root on each window that applied one: every view's environment is read through it.
using Roots = NVWidgetTable<NVRootModifier>;
} // namespace

QPalette nvPlainPalette(Scheme scheme, QPalette palette)
{
    const auto set = [&](QPalette::ColorRole role, const Color& c) {
        palette.setColor(QPalette::All, role, c.resolve(scheme));
    };
    set(QPalette::Window, NV::Role::canvas);
    set(QPalette::WindowText, NV::Role::text);
    set(QPalette::Base, NV::Role::surface);
    set(QPalette::AlternateBase, NV::Role::raised);
    set(QPalette::Text, NV::Role::text);
    set(QPalette::Button, NV::Role::raised);
    set(QPalette::ButtonText, NV::Role::text);
    set(QPalette::PlaceholderText, NV::Role::text3);
    set(QPalette::ToolTipBase, NV::Role::raised);
    set(QPalette::ToolTipText, NV::Role::text);
    set(QPalette::Mid, NV::Role::hairline);
    set(QPalette::Highlight, NV::Role::buttonBg);
    set(QPalette::HighlightedText, NV::Role::buttonText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, NV::Role::text3.resolve(scheme));
    palette.setColor(QPalette::Disabled, QPalette::Text, NV::Role::text3.resolve(scheme));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, NV::Role::text3.resolve(scheme));
    return palette;
}

NVRootModifier::NVRootModifier(QWidget* window, std::optional<DynamicTypeSize> textSizeOverride)
    : QObject(window), m_window(window), m_textSizeOverride(textSizeOverride)
{
    setObjectName(QStringLiteral("nvRoot"));
    Roots::hold(window, this);
    NVAppearance& appearance = NVAppearance::shared();
    connect(&appearance, &NVAppearance::modeChanged, this, &NVRootModifier::reapply);
    connect(&appearance, &NVAppearance::textSizeChanged, this, &NVRootModifier::reapply);
    // A new language revision draws every text again, in the new script and direction.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &NVRootModifier::reapply);
    connect(&NVAccessibility::Notifier::shared(), &NVAccessibility::Notifier::increaseContrastChanged, this,
            &NVRootModifier::reapply);
    connect(&NVAccessibility::Notifier::shared(), &NVAccessibility::Notifier::systemLookChanged, this,
            &NVRootModifier::reapply);
    // The system's look changing shows as a new application palette.
    qApp->installEventFilter(this);
}

NVRootModifier* NVRootModifier::of(const QWidget* widget)
{
    // The nearest root up the parents: a sheet's own root wins over its window's.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (NVRootModifier* root = Roots::of(w))
            return root;
    return nullptr;
}

NVEnvironment NVRootModifier::environment() const
{
    return NVEnvironment::current(m_textSizeOverride);
}

bool NVRootModifier::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange
        && NVAppearance::shared().mode() == NVAppearance::Mode::system)
        reapply();
    return false;
}

void NVRootModifier::reapply()
{
    if (!m_window)
        return;
    const NVEnvironment env = environment();
    m_window->setLayoutDirection(env.direction);
    m_window->setPalette(nvPlainPalette(env.scheme(), m_window->palette()));
    m_window->setAutoFillBackground(true);
    // Plain text inside (labels no style is bound to) reads in the product's body style.
    m_window->setFont(NVTypeModifier{NV::Typography::bodyDesktop}.setting(env.textSize, env.interfaceScript).font());
    const QList<TypeBinding*> bindings = m_window->findChildren<TypeBinding*>();
    for (TypeBinding* binding : bindings)
        binding->apply();
    // A new text size or script changes what every view measures: each is asked
    // again, so layouts that keep their last answers lay the whole window out anew.
    const bool remeasure = !m_applied || m_applied->textSize != env.textSize || m_applied->script != env.script
                        || m_applied->interfaceScript != env.interfaceScript || m_applied->mascotScript != env.mascotScript;
    m_applied = env;
    const QList<QWidget*> widgets = m_window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (remeasure)
            w->updateGeometry();
        w->update();
    }
    m_window->update();
    Q_EMIT environmentChanged();
}

NVRootModifier* nvRoot(QWidget* window, std::optional<DynamicTypeSize> textSize)
{
    delete Roots::of(window);
    auto* root = new NVRootModifier(window, textSize);
    root->reapply();
    return root;
}

void nvRootEveryWindow()
{
    // Polish comes before a window's first size is worked out (a menu's too),
    // so the root's font is the one it measures with.
    nvOnEveryWindow("nvRootEveryWindow", [](QWidget* w) {
        if (!Roots::of(w))
            nvRoot(w);
    });
}

} // namespace nv
