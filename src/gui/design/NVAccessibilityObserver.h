// Keeps the cached look of the desktop current: increased contrast, reduced
// motion and the preferred scheme, as the desktop portal tells them. Where
// the portal does not say, the user's own setting stands in for contrast
// (preference "nv.increaseContrast", off when absent), motion is not reduced
// and the scheme follows the application palette.
#pragma once

#include "platform/AppearancePortal.h"

#include <QObject>

namespace nv::NVAccessibility {

extern const QString kIncreaseContrastKey;

// Reads the setting into the cached flag and, the first time, starts
// following its changes for the rest of the run (the portal's from the
// event loop's next turn).
void startObserving();
bool observing();
// Takes the portal's values as if it had just told them (tests use it directly).
void follow(const platform::AppearancePortal::Values& values);


// Emits after every change of the cached flag.
class Notifier : public QObject {
    Q_OBJECT
public:
    static Notifier& shared();
Q_SIGNALS:
    void increaseContrastChanged();
    // After a change of the cached reduce-motion flag or preferred scheme.
    void systemLookChanged();
};

} // namespace nv::NVAccessibility
