// The one store behind the schedules section: loads the study state through a
// backend, keeps an editable draft of the plan, sends a save or a keep, and
// publishes the phase, the saved state, the status lines and a note about the
// last operation. Loads and saves wait for the running call; a keep does not,
// and every answer is taken in the order it arrives. GUI thread only.
#pragma once

#include "core/base/Prefs.h"
#include "core/study/NVStudyDraft.h"
#include "core/study/StudyBackend.h"

#include <QMap>
#include <QObject>

#include <functional>
#include <memory>

namespace nv {

class StudyDesk : public QObject {
    Q_OBJECT
public:
    enum class Phase { loading, ready, engine, signedOut, offline };

    static const QString kNamesKey;

    // No backend: the live one. No prefs: the shared store.
    explicit StudyDesk(std::shared_ptr<StudyBackend> backend = nullptr, Prefs* defaults = nullptr,
                       QObject* parent = nullptr);
    static StudyDesk& shared();

    Phase phase() const { return m_phase; }
    const std::optional<NVStudy::State>& saved() const { return m_saved; }
    // "line", "exam" and "pending", each only when there is one.
    const QMap<QString, QString>& status() const { return m_status; }
    const NVStudyDraft& draft() const { return m_draft; }
    bool busy() const { return m_busy; }
    const std::optional<QString>& note() const { return m_note; }
    const QTimeZone& tz() const { return m_tz; }

    // Edits go straight into the draft; changed() follows.
    void editDraft(const std::function<void(NVStudyDraft&)>& edit);

    void load();
    void save();
    void keep();
    // Whether the draft's plan differs from the saved one (the `changed` of
    // the store; the name is taken by the change signal).
    bool draftChanged() const;
    QString rowSub() const;
    // The plan names kept in the preferences, as a person may have edited them;
    // none when any of them is not a text.
    NVStudyDraft::Names storedNames() const;

    // Polite announcements of notes; wired to the screen reader by the program.
    void setAnnouncer(std::function<void(const QString&)> announce) { m_announce = std::move(announce); }
    void setBackend(std::shared_ptr<StudyBackend> backend) { m_backend = std::move(backend); }

Q_SIGNALS:
    void changed();

private:
    enum class Call { get, set, keep };
    using NoteStep = std::function<std::optional<QString>(const NVStudyAnswer&)>;

    void run(Call call, const NVStudy::Plan& plan, NoteStep done);
    void take(const NVStudyAnswer& answer);
    QString waitsText(qint64 at, const QTimeZone& tz) const;
    void say(const QString& text);

    Phase m_phase = Phase::loading;
    std::optional<NVStudy::State> m_saved;
    QMap<QString, QString> m_status;
    NVStudyDraft m_draft;
    bool m_busy = false;
    std::optional<QString> m_note;
    QTimeZone m_tz;
    std::shared_ptr<StudyBackend> m_backend;
    Prefs* m_defaults;
    std::function<void(const QString&)> m_announce;
};

} // namespace nv
