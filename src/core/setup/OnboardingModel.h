// Whether the first-run flow is under way. The main window shows the
// first-run screen while it is; once started it stays until the flow itself
// ends it, even after the engine is installed midway.
#pragma once

#include <QObject>

namespace nv {

class OnboardingModel : public QObject {
    Q_OBJECT
public:
    static OnboardingModel& shared();

    bool active() const { return m_active; }
    void setActive(bool active);

Q_SIGNALS:
    void activeChanged(bool active);

private:
    bool m_active = false;
};

} // namespace nv
