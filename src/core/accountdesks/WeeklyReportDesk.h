// The state behind the settings section of the weekly report e-mail: whether
// it is on and when it goes out. It loads the setting through the engine,
// takes the sending schedule that comes with the legal-terms view, switches
// the e-mail with an immediate, undoable change and a toast, and forgets the
// setting when the account is no longer linked. GUI thread only.
#pragma once

#include "core/accountdesks/GuardSnapshot.h"
#include "core/engine/Engine.h"
#include "core/settings/EngineWeeklyEmail.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

class NVToastCenter;

class WeeklyReportDesk : public QObject {
    Q_OBJECT
public:
    struct Load {
        enum class Kind { idle, loading, loaded, failed };
        Kind kind = Kind::idle;
        QString text; // only for failed

        static Load idle() { return {}; }
        static Load loading() { return {Kind::loading, {}}; }
        static Load loaded() { return {Kind::loaded, {}}; }
        static Load failed(const QString& text) { return {Kind::failed, text}; }
        bool operator==(const Load&) const = default;
    };

    // What the desk asks of the engine and of its neighbours; tests give fakes.
    struct Backend {
        std::function<qint64()> installedVersion = Engine::installedEngineVersion;
        std::function<ControlReply()> read = Engine::readWeeklyEmail;
        std::function<Engine::WeeklyEmailResult(bool)> setWeeklyEmail = Engine::setWeeklyEmail;
        // Asks for the legal-terms view, whose schedule comes back through took().
        std::function<void()> refreshLegal;
        NVToastCenter* toasts = nullptr; // the shared centre when none
    };

    static const QString kAfterUpdate;

    explicit WeeklyReportDesk(QObject* parent = nullptr);
    explicit WeeklyReportDesk(Backend backend, QObject* parent = nullptr);
    static WeeklyReportDesk& shared();

    const Load& load() const { return m_load; }
    const std::optional<NVWeeklyEmail>& email() const { return m_email; }
    const std::optional<NVWeeklySchedule>& schedule() const { return m_schedule; }
    bool saving() const { return m_saving; }
    qint64 generation() const { return m_generation; }

    bool available() const;
    std::optional<QString> sendsAt() const;

    void refresh(const GuardSnapshot& state);
    void set(bool on, const GuardSnapshot& state);
    void took(const std::optional<NVWeeklySchedule>& schedule);

Q_SIGNALS:
    void changed();

private:
    void toast(bool ok, const QString& lead, const QString& text);

    Backend m_backend;
    Load m_load;
    std::optional<NVWeeklyEmail> m_email;
    std::optional<NVWeeklySchedule> m_schedule;
    bool m_saving = false;
    qint64 m_generation = 0;
};

} // namespace nv
