// The one store of the other-apps switch. It lives in the preferences and is
// pending from the moment it is set until the account confirms the value that
// is still shown (or refuses it for a person under 18), so that a change made
// while signed out or on an older engine survives restarts and goes out at
// the next flush. GUI thread only; the send runs off it.
#pragma once

#include "core/engine/ControlReply.h"

#include <QObject>

#include <functional>

namespace nv {

class Prefs;

class OtherAppsDesk : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kFirstVersion = 59;
    static const QString kOn;
    static const QString kPending;

    struct Backend {
        std::function<ControlReply(bool on)> send;
        std::function<qint64()> engineVersion;
    };
    static Backend liveBackend();

    OtherAppsDesk(Prefs& defaults, Backend backend, QObject* parent = nullptr);
    static OtherAppsDesk& shared();

    bool on() const { return m_on; }
    bool refusedUnder18() const { return m_refusedUnder18; }
    bool pending() const;

    void set(bool on, bool signedIn);
    void flush(bool signedIn);
    void refused();
    void adopt(bool on);

Q_SIGNALS:
    void changed();

private:
    Prefs& m_defaults;
    Backend m_backend;
    bool m_on = false;
    bool m_refusedUnder18 = false;
    bool m_sending = false;
    bool m_sendAgain = false;
};

} // namespace nv
