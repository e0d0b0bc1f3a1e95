#include "gui/design/NVAccessibilityObserver.h"

#include "core/base/Prefs.h"
#include "gui/design/NVAccessibility.h"

namespace nv::NVAccessibility {

namespace {

bool& observingFlag()
{
    static bool on = false;
    return on;
}

void readSetting()
{
    const bool on = Prefs::shared().boolValue(kIncreaseContrastKey).value_or(false);
    if (systemIncreaseContrastCached.exchange(on) != on)
        Q_EMIT Notifier::shared().increaseContrastChanged();
}

} // namespace

Notifier& Notifier::shared()
{
    static Notifier notifier;
    return notifier;
}

void startObserving()
{
    readSetting();
    if (observingFlag())
        return;
    observingFlag() = true;
    QObject::connect(&Prefs::shared(), &Prefs::changed, &Notifier::shared(), [](const QString& key) {
        if (key == kIncreaseContrastKey)
            readSetting();
    });
}

bool observing()
{
    return observingFlag();
}

} // namespace nv::NVAccessibility
