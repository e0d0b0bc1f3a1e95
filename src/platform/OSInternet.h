// Whether the system's network path is usable now, kept from the system's
// network information (NetworkManager here) and true when nothing reports.
// The shared one starts following at the first question: Qt loads every
// network information backend, GIO's with it, a few MiB that a launch which
// never asks keeps out of memory. Used on the GUI thread only.
#pragma once

#include <QObject>

namespace nv::platform {

class OSInternet : public QObject {
    Q_OBJECT
public:
    static OSInternet& shared();
    explicit OSInternet(QObject* parent = nullptr);

    bool works() const;
    // The watcher writes here; tests too (a value set before any question
    // stays until the next one written).
    void setWorks(bool works);

    // Starts following the system's reports; false when none are available.
    bool follow();

Q_SIGNALS:
    void changed();

private:
    bool m_works = true;
    mutable bool m_followWhenAsked = false;
};

} // namespace nv::platform
