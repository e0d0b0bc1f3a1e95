/*
 * Keeps the cached contrast, motion and scheme settings current and signals when they change. Both
 * sources, the preference and the desktop portal, lead to readSetting(), which recomputes the
 * caches from the stored portal values and the preference. startObserving() fills the caches at
 * once from what is known, and connects to the portal only after the event loop runs.
 */
#include "gui/design/NVAccessibilityObserver.h"

#include "core/base/Prefs.h"
#include "gui/design/NVAccessibility.h"
#include "platform/AppearancePortal.h"

#include <QTimer>

const QString nv::NVAccessibility::kIncreaseContrastKey = QStringLiteral("nv.increaseContrast");

namespace nv::NVAccessibility {

namespace {

bool& observingFlag()
{
    static bool on = false;
    return on;
}

platform::AppearancePortal::Values& portalValues()
{
    static platform::AppearancePortal::Values values;
    return values;
}

void readSetting()
{
    const platform::AppearancePortal::Values& portal = portalValues();
    // Either source can switch contrast on; a preference of false does not override a desktop that
    // asks for it.
    const bool on = portal.highContrast.value_or(false)
        || Prefs::shared().boolValue(kIncreaseContrastKey).value_or(false);
    // exchange() stores the new value and returns the old one, so the signal goes out after the
    // cache is updated and only on a change.
    if (systemIncreaseContrastCached.exchange(on) != on)
        Q_EMIT Notifier::shared().increaseContrastChanged();
    const bool reduce = portal.reduceMotion.value_or(false);
    const int dark = portal.dark ? int(*portal.dark) : -1;
    // Both exchanges run before the || below, which would otherwise skip the second once the first
    // was true.
    const bool motionChanged = systemReduceMotionCached.exchange(reduce) != reduce;
    const bool schemeChanged = systemDarkCached.exchange(dark) != dark;
    if (motionChanged || schemeChanged)
        Q_EMIT Notifier::shared().systemLookChanged();
}

} // namespace

Notifier& Notifier::shared()
{
    static Notifier notifier;
    return notifier;
}

void follow(const platform::AppearancePortal::Values& values)
{
    portalValues() = values;
    readSetting();
}

void startObserving()
{
    // Runs on each call, so a repeated call still refreshes the caches without connecting twice.
    readSetting();
    if (observingFlag())
        return;
    observingFlag() = true;
    QObject::connect(&Prefs::shared(), &Prefs::changed, &Notifier::shared(), [](const QString& key) {
        if (key == kIncreaseContrastKey)
            readSetting();
    });
    // The portal answers only once the event loop runs, and reaching it waits
    // for the session bus: start-up goes on building the window meanwhile.
    QTimer::singleShot(0, &Notifier::shared(), [] {
        platform::AppearancePortal& portal = platform::AppearancePortal::shared();
        QObject::connect(&portal, &platform::AppearancePortal::changed, &Notifier::shared(),
                         [&portal] { follow(portal.values()); });
        // What it already knows, should another part have asked it first.
        follow(portal.values());
    });
}

bool observing()
{
    return observingFlag();
}

} // namespace nv::NVAccessibility
