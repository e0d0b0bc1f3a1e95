// The one store of the account's about-me facts: reads them from the account
// (at most every 20 seconds unless forced, one read at a time), takes a reply
// into the setup answers and the other-apps switch, and sends changes through
// the engine's account operation "about-me" one at a time, so that an older
// reply can never land over newer facts: a change asked for while one is on
// its way waits for it. GUI thread only; the engine calls run off it.
#pragma once

#include "core/account/NVAccountAboutMe.h"
#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class OtherAppsDesk;
class SetupDesk;

enum class NVAboutMeCheck { idle, checking, known, notChecked, signedOut };

class AboutMeDesk : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kFirstVersion = 60;
    static constexpr double kThrottleSeconds = 20;

    // What the desk asks of the engine, and its clock; tests give fakes.
    struct Backend {
        std::function<ControlReply()> read;
        std::function<ControlReply(const Engine::Items&)> change;
        std::function<qint64()> engineVersion;
        std::function<QDateTime()> now;
        SetupDesk* setup = nullptr;     // the shared one when none
        OtherAppsDesk* other = nullptr; // the shared one when none
    };
    static Backend liveBackend();

    using Took = std::function<void(const std::optional<NVAccountAboutMe>&)>;
    using Replied = std::function<void(const ControlReply&)>;

    explicit AboutMeDesk(Backend backend, QObject* parent = nullptr);
    static AboutMeDesk& shared();

    const std::optional<NVAccountAboutMe>& account() const { return m_account; }
    NVAboutMeCheck check() const { return m_check; }
    bool asking() const { return m_asking; }
    // A change is on its way (others may wait behind it).
    bool changing() const { return m_changing; }

    void refresh(bool signedIn, bool force, Took done = {});
    void take(const QJsonObject& reply);
    void change(const Engine::Items& items, Replied done);

    static QString problem(const ControlReply& reply, const QString& language);

Q_SIGNALS:
    void changed();

private:
    struct Change {
        Engine::Items items;
        Replied done;
    };
    void startChange();

    Backend m_backend;
    std::optional<NVAccountAboutMe> m_account;
    NVAboutMeCheck m_check = NVAboutMeCheck::idle;
    bool m_asking = false;
    std::optional<QDateTime> m_lastAsk;
    bool m_changing = false;
    QList<Change> m_waiting;
};

} // namespace nv
