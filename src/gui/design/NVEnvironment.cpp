/*
 * Gathers the look a widget should draw with. of() asks the widget's root first and otherwise
 * falls back to current(), which copies the values of the appearance store, the language helpers
 * and the cached accessibility flags. The result is a snapshot, so a later change is seen only by
 * asking again.
 */
#include "gui/design/NVEnvironment.h"

#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"

#include "gui/design/NVAccessibility.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiScriptOfLanguage.h"

#include <QGuiApplication>
#include <QPalette>

namespace nv {

bool NVEnvironment::systemIsDark()
{
    // The desktop's stated preference first; without one, what the palette shows.
    if (const int dark = NVAccessibility::systemDarkCached.load(); dark >= 0)
        return dark == 1;
    // Reached only when the cached preference is negative; a cached 0 means light even under a
    // dark palette. A window of lightness 30 with text of 220 counts as dark, and equal values
    // count as light.
    const QPalette p = QGuiApplication::palette();
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

NVEnvironment NVEnvironment::current(std::optional<DynamicTypeSize> textSizeOverride)
{
    const NVAppearance& appearance = NVAppearance::shared();
    NVEnvironment env;
    env.textSize = textSizeOverride.value_or(appearance.textSize());
    env.script = QuobiScriptOfLanguage::current();
    env.interfaceScript = QuobiScriptOfLanguage::ofInterface();
    env.mascotScript = QuobiScriptOfLanguage::ofMascot();
    const auto language = QuobiLanguages::language(QuobiLocale::current());
    // A language that is not found is laid out left to right.
    env.direction = language && language->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    env.quobiRevision = QuobiLocaleStore::shared().revision();
    switch (appearance.mode()) {
    case NVAppearance::Mode::dark: env.dark = true; break;
    case NVAppearance::Mode::light: env.dark = false; break;
    case NVAppearance::Mode::system: env.dark = systemIsDark(); break;
    }
    env.increasedContrast = NVAccessibility::systemIncreaseContrastCached.load();
    return env;
}

NVEnvironment NVEnvironment::of(const QWidget* widget)
{
    if (const NVRootModifier* root = NVRootModifier::of(widget))
        return root->environment();
    return current();
}

} // namespace nv
