// Whether the system's network path is usable now, kept from the system's
// network information (NetworkManager here) and true when nothing reports.
// Used on the GUI thread only.
#pragma once

#include <QObject>

namespace nv::platform {

class OSInternet : public QObject {
    Q_OBJECT
public:
    static OSInternet& shared();
    explicit OSInternet(QObject* parent = nullptr);

    bool works() const { return m_works; }
    // The watcher writes here; tests too.
    void setWorks(bool works);

    // Starts following the system's reports; false when none are available.
    bool follow();

Q_SIGNALS:
    void changed();

private:
    bool m_works = true;
};

} // namespace nv::platform
