// Keeps the cached increase-contrast flag current. This desktop has no
// system-wide switch Qt can read, so the user's own setting stands in for it
// (preference "nv.increaseContrast", off when absent).
#pragma once

#include <QObject>

namespace nv::NVAccessibility {

inline const QString kIncreaseContrastKey = QStringLiteral("nv.increaseContrast");

// Reads the setting into the cached flag and, the first time, starts
// following its changes for the rest of the run.
void startObserving();
bool observing();

// Emits after every change of the cached flag.
class Notifier : public QObject {
    Q_OBJECT
public:
    static Notifier& shared();
Q_SIGNALS:
    void increaseContrastChanged();
};

} // namespace nv::NVAccessibility
