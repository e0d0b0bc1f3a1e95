/*
 * Keeps the e-mail setting and the sending schedule apart, because they come from two different
 * reads; refresh() asks for both. Loads and saves run in the background and remember the
 * generation they started in. When refresh() finds the account unlinked it raises that number, and
 * replies from before are no longer applied. set() shows the new value before the engine answers
 * and puts the old one back on failure.
 */
#include "core/accountdesks/WeeklyReportDesk.h"

#include "core/accountdesks/DeskKit.h"
#include "core/accountdesks/SupportDesk.h"
#include "core/base/Async.h"
#include "core/settings/FeatureRefusal.h"

const QString nv::WeeklyReportDesk::kAfterUpdate = QStringLiteral("After an engine update");

namespace nv {

namespace {

constexpr qint64 kFirstReadingVersion = 35; // the section shows from above 34

} // namespace

WeeklyReportDesk::WeeklyReportDesk(QObject* parent)
    : WeeklyReportDesk(Backend{}, parent)
{
}

WeeklyReportDesk::WeeklyReportDesk(Backend backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    if (!m_backend.refreshLegal)
        m_backend.refreshLegal = [] { SupportDesk::shared().refreshLegal(nullptr); };
}

WeeklyReportDesk& WeeklyReportDesk::shared()
{
    static WeeklyReportDesk* desk = new WeeklyReportDesk;
    return *desk;
}

bool WeeklyReportDesk::available() const
{
    // A failed reload changes only m_load, so a setting read earlier still counts here.
    return m_email && m_backend.installedVersion() >= kFirstReadingVersion;
}

std::optional<QString> WeeklyReportDesk::sendsAt() const
{
    // The account's own day and hour come first; the schedule fills in only when they give no text
    // and it is marked as sending.
    if (m_email) {
        if (auto text = NVWeeklyEmail::sendsAt(m_email->sendWeekday, m_email->sendHour))
            return text;
    }
    if (m_schedule && m_schedule->sending)
        return NVWeeklyEmail::sendsAt(m_schedule->sendWeekday, m_schedule->sendHour);
    return std::nullopt;
}

void WeeklyReportDesk::refresh(const GuardSnapshot& state)
{
    // Comes before the link check, so the schedule is asked for when signed out too.
    m_backend.refreshLegal();

    if (!state.account.linked) {
        ++m_generation;
        m_email.reset();
        // Leaving the loading state also lets a new sign-in load at once, though the old request
        // may still be running.
        m_load = Load::idle();
        Q_EMIT changed();
        return;
    }
    if (m_backend.installedVersion() < kFirstReadingVersion) {
        m_load = Load::failed(kAfterUpdate);
        Q_EMIT changed();
        return;
    }
    if (m_load.kind == Load::Kind::loading)
        return;

    m_load = Load::loading();
    Q_EMIT changed();
    const qint64 asked = m_generation;
    // The hooks are copied because the work runs on a pool thread and may outlast this desk; it
    // must not reach through `this`.
    auto installedVersion = m_backend.installedVersion;
    auto read = m_backend.read;
    inBackground(
        this,
        [installedVersion, read]() -> Engine::WeeklyEmailResult {
            // Checked again because the work may wait its turn in the pool, and the installed
            // engine can change meanwhile.
            if (installedVersion() < kFirstReadingVersion)
                return err(Engine::engineOutdated());
            return Engine::weeklyEmailAnswer(read());
        },
        [this, asked](const Engine::WeeklyEmailResult& result) {
            if (asked != m_generation)
                return; // the account signed out while this was on its way
            if (result.ok()) {
                m_email = result.value();
                m_load = Load::loaded();
            } else {
                m_load = Load::failed(result.error().code == u"engine_outdated" ? kAfterUpdate : result.error().message);
            }
            Q_EMIT changed();
        });
}

void WeeklyReportDesk::set(bool on, const GuardSnapshot& state)
{
    // Refusing a second change during a save means `previous` never holds a switch the engine has
    // yet to confirm.
    if (!available() || m_saving)
        return;
    m_saving = true;
    const std::optional<NVWeeklyEmail> previous = m_email;
    if (m_email)
        m_email->enabled = on;
    Q_EMIT changed();

    const qint64 asked = m_generation;
    // Copied now, since `state` is only a reference and may be gone when the reply comes.
    const std::optional<QString> masked = state.account.emailMasked;
    auto send = m_backend.setWeeklyEmail;
    inBackground(
        this, [send, on] { return send(on); },
        [this, on, previous, asked, masked](const Engine::WeeklyEmailResult& result) {
            // Cleared ahead of the generation check: otherwise a sign-out during a save would
            // leave set() refusing every later change.
            m_saving = false;
            // After a sign-out the answer belongs to an account no longer shown:
            // neither the setting nor its toast comes back.
            if (asked != m_generation) {
                Q_EMIT changed();
                return;
            }
            if (!result.ok()) {
                m_email = previous;
                Q_EMIT changed();
                toast(false, QStringLiteral("Nothing changed."), result.error().message);
                return;
            }
            const NVWeeklyEmail& answer = result.value();
            // The engine's answer decides `enabled`, while details it leaves out keep their known
            // values: with 9 as the earlier hour and none in the answer, 9 stays.
            NVWeeklyEmail merged = answer;
            if (previous) {
                merged.hasEmail = answer.hasEmail ? answer.hasEmail : previous->hasEmail;
                merged.sendWeekday = answer.sendWeekday ? answer.sendWeekday : previous->sendWeekday;
                merged.sendHour = answer.sendHour ? answer.sendHour : previous->sendHour;
                merged.timezone = answer.timezone ? answer.timezone : previous->timezone;
            }
            m_email = merged;
            Q_EMIT changed();
            if (on) {
                // Asked only after m_email holds the merged setting, so the toast names the new
                // day and hour.
                const std::optional<QString> when = sendsAt();
                const QString to = masked && !masked->isEmpty() ? *masked : QStringLiteral("your email");
                toast(true, QStringLiteral("Weekly report on."),
                      QStringLiteral("It arrives ") + (when ? QStringLiteral("every ") + *when : QStringLiteral("once a week"))
                          + QStringLiteral(" at ") + to + u'.');
            } else {
                toast(true, QStringLiteral("Weekly report off."), QStringLiteral("No more weekly emails."));
            }
        });
}

void WeeklyReportDesk::took(const std::optional<NVWeeklySchedule>& schedule)
{
    // Each successful legal read delivers a schedule, so an unchanged one stops here without
    // redrawing the views.
    if (m_schedule == schedule)
        return;
    m_schedule = schedule;
    Q_EMIT changed();
}

void WeeklyReportDesk::toast(bool ok, const QString& lead, const QString& text)
{
    DeskKit::toast(m_backend.toasts, ok, lead, text);
}

} // namespace nv
