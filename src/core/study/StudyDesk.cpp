/*
 * Runs the load, save and keep of the study plan and holds what the schedules section shows. Each
 * operation goes through run, which marks the desk busy, calls the backend in the background and
 * then applies the answer. A success replaces the saved state, the draft and the status lines
 * through take; a failure touches only the phase or the note, so the user's draft survives it.
 * changed() is emitted when a call starts and again when its answer has been applied, and
 * observers read the desk's values after it.
 */
#include "core/study/StudyDesk.h"

#include "core/base/Async.h"
#include "core/l10n/QuobiLocale.h"
#include "core/study/LiveStudyBackend.h"
#include "core/study/NVStudyStatusLine.h"

const QString nv::StudyDesk::kNamesKey = QStringLiteral("nv.study.names");

namespace nv {

namespace {

QString text(const QString& key, const QuobiStrings::Args& args = {})
{
    return QuobiLocale::text(key, args, QuobiLocale::current());
}

} // namespace

// The system's zone stands in until the first answer brings its own. The preferences are not owned
// and must outlive the desk.
StudyDesk::StudyDesk(std::shared_ptr<StudyBackend> backend, Prefs* defaults, QObject* parent)
    : QObject(parent)
    , m_tz(QTimeZone::systemTimeZone())
    , m_backend(backend ? std::move(backend) : std::make_shared<LiveStudyBackend>())
    , m_defaults(defaults ? defaults : &Prefs::shared())
{
}

StudyDesk& StudyDesk::shared()
{
    // Never deleted, so it stays usable until the process ends.
    static StudyDesk* desk = new StudyDesk;
    return *desk;
}

void StudyDesk::editDraft(const std::function<void(NVStudyDraft&)>& edit)
{
    edit(m_draft);
    Q_EMIT changed();
}

bool StudyDesk::draftChanged() const
{
    // Before the first successful answer there is nothing to compare with, which also keeps save
    // from sending a plan.
    if (!m_saved)
        return false;
    return m_draft.plan() != m_saved->plan;
}

void StudyDesk::load()
{
    if (m_busy)
        return;
    // A reload keeps the present phase, so content already shown does not give way to a loading
    // state.
    if (!m_saved)
        m_phase = Phase::loading;
    run(Call::get, {}, [](const NVStudyAnswer&) { return std::nullopt; });
}

void StudyDesk::save()
{
    if (!draftChanged() || m_busy)
        return;
    // Copied before the call starts, so edits made while it runs change neither the plan sent nor
    // the names stored.
    const NVStudy::Plan plan = m_draft.plan();
    const NVStudyDraft::Names names = m_draft.names();
    // Runs only on success, so a failed save leaves the stored names alone. Names are merged and
    // the draft's win: stored a=X, b=Y with a draft of b=Z gives a=X, b=Z.
    run(Call::set, plan, [this, names](const NVStudyAnswer& answer) -> std::optional<QString> {
        QJsonObject stored;
        const NVStudyDraft::Names old = storedNames();
        for (auto it = old.cbegin(); it != old.cend(); ++it)
            stored.insert(it.key(), it.value());
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            stored.insert(it.key(), it.value());
        m_defaults->setDict(kNamesKey, stored);
        // A pending plan in the answer means the note must say when it starts instead of claiming
        // it is in force.
        if (answer.state.pending)
            return waitsText(answer.pendingAt.value_or(answer.state.pending->at), answer.tz);
        return text(QStringLiteral("sched2.savedNow"));
    });
}

void StudyDesk::keep()
{
    // The section disables its keep button while busy; the desk itself does not wait.
    run(Call::keep, {}, [](const NVStudyAnswer&) { return text(QStringLiteral("sched2.savedNow")); });
}

void StudyDesk::run(Call call, const NVStudy::Plan& plan, NoteStep done)
{
    m_busy = true;
    // A load keeps the last note, so refreshing after a save does not wipe its message.
    if (call != Call::get)
        m_note.reset();
    Q_EMIT changed();
    // The background step holds its own reference and does not touch the desk, so setBackend
    // during a call affects later calls only.
    std::shared_ptr<StudyBackend> backend = m_backend;
    inBackground(
        this,
        [backend, call, plan]() -> StudyResult {
            switch (call) {
            case Call::get: return backend->get();
            case Call::set: return backend->set(plan);
            case Call::keep: return backend->keep();
            }
            return err(NVStudyIssue{});
        },
        // Answers apply in the order they arrive; a keep may overlap a save.
        [this, call, done](const StudyResult& result) {
            m_busy = false;
            if (result) {
                take(result.value());
                m_phase = Phase::ready;
                if (auto line = done(result.value())) {
                    m_note = *line;
                    say(*line);
                }
            } else {
                const NVStudyIssue& issue = result.error();
                // A missing engine or a signed-out account changes the phase even when a plan is
                // already saved. A refusal or lost connection does so only on a load with nothing
                // saved; otherwise the section stays as it is and just gains a note.
                switch (issue.kind) {
                case NVStudyIssue::Kind::engine: m_phase = Phase::engine; break;
                case NVStudyIssue::Kind::signedOut: m_phase = Phase::signedOut; break;
                case NVStudyIssue::Kind::refused:
                case NVStudyIssue::Kind::offline:
                    if (!m_saved && call == Call::get)
                        m_phase = Phase::offline;
                    m_note = issue.text.value_or(text(QStringLiteral("sched2.failed")));
                    say(*m_note);
                    break;
                }
            }
            Q_EMIT changed();
        });
}

void StudyDesk::take(const NVStudyAnswer& answer)
{
    // Every answer replaces the draft: what the editor shows is the engine's plan.
    m_tz = answer.tz;
    m_saved = answer.state;
    m_draft = NVStudyDraft(answer.state.plan, storedNames());
    // Emptied first, because a line missing from the new answer must not linger from the old one.
    m_status.clear();
    const QString language = QuobiLocale::current();
    if (auto line = NVStudyStatusLine::make(answer.status, answer.tz, language))
        m_status.insert(QStringLiteral("line"), *line);
    if (auto exam = NVStudyStatusLine::exam(answer.status, answer.tz, language))
        m_status.insert(QStringLiteral("exam"), *exam);
    if (answer.state.pending)
        m_status.insert(QStringLiteral("pending"), waitsText(answer.state.pending->at, answer.tz));
}

QString StudyDesk::waitsText(qint64 at, const QTimeZone& tz) const
{
    const QString language = QuobiLocale::current();
    return QuobiLocale::text(QStringLiteral("study.waits"),
                             {QuobiStrings::Arg::text(NVStudyStatusLine::weekdayDay(at, tz, language)),
                              QuobiStrings::Arg::text(NVStudyStatusLine::clock(at, tz))},
                             language);
}

NVStudyDraft::Names StudyDesk::storedNames() const
{
    NVStudyDraft::Names names;
    const auto dict = m_defaults->dict(kNamesKey);
    if (!dict)
        return names;
    for (auto it = dict->constBegin(); it != dict->constEnd(); ++it) {
        if (!it.value().isString())
            return {};
        names.insert(it.key(), it.value().toString());
    }
    return names;
}

// Takes the first that applies: the window line, then the exam line or a plain "on" if the plan
// has slots, then "none". An exam day on a plan without slots is therefore not shown here.
QString StudyDesk::rowSub() const
{
    if (auto line = m_status.constFind(QStringLiteral("line")); line != m_status.constEnd())
        return *line;
    if (m_saved && !m_saved->plan.slots.isEmpty()) {
        if (auto exam = m_status.constFind(QStringLiteral("exam")); exam != m_status.constEnd())
            return *exam;
        return text(QStringLiteral("settings2.on"));
    }
    return text(QStringLiteral("sched2.none"));
}

void StudyDesk::say(const QString& line)
{
    if (m_announce)
        m_announce(line);
}

} // namespace nv
