/*
 * Keeps the switch's state on the GUI thread while the backend's blocking calls run in the
 * background. refresh reads the switch, toggle decides whether a click needs a request, a question
 * or only a status line, and set sends the request. Both kinds of answer carry the generation they
 * started under and are dropped if a sign-out has raised it since. toggle does nothing until m_sw
 * is filled, so a refresh has to come first.
 */
#include "core/rules/AdjustDesk.h"

#include "core/account/EngineAdjust.h"
#include "core/base/Async.h"
#include "core/engine/EFDay.h"
#include "core/protection/GuardState.h"
#include "core/setup/NVAdjustCopy.h"

const QString nv::AdjustDesk::kFailed = QStringLiteral("The setting did not change. Try again in a minute.");
const QString nv::AdjustDesk::kStaysOn = QStringLiteral("Adjusting your limit stays on.");
const QString nv::AdjustDesk::kOn = QStringLiteral("Adjusting your limit is on for all your devices.");

namespace nv {

AdjustDesk::Backend AdjustDesk::liveBackend()
{
    Backend b;
    b.read = [](double offset) { return Engine::adjustSwitch(offset); };
    b.send = [](bool on, double offset) {
        const ControlReply reply = Engine::accountAction(QStringLiteral("adjustments"),
                                                         {{QStringLiteral("on"), on ? QStringLiteral("1") : QStringLiteral("0")}});
        return Engine::adjustAnswer(reply, offset);
    };
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    return b;
}

AdjustDesk::AdjustDesk(Backend backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
}

AdjustDesk& AdjustDesk::shared()
{
    // Allocated once and not deleted here, so its destructor does not run among those of static
    // objects at exit.
    static AdjustDesk* desk = new AdjustDesk(liveBackend());
    return *desk;
}

std::optional<QString> AdjustDesk::dayText(const std::optional<QDateTime>& offAt) const
{
    if (!offAt)
        return std::nullopt;
    return EFDay::dayOnly(*offAt, m_backend.now());
}

void AdjustDesk::setAsking(bool asking)
{
    if (m_asking == asking)
        return;
    m_asking = asking;
    Q_EMIT changed();
}

void AdjustDesk::say(const std::optional<QString>& line)
{
    // Passing none clears the line without an announcement. changed() is left to the caller, so
    // that one signal covers its other updates too.
    m_status = line;
    if (line && m_backend.announce)
        m_backend.announce(*line);
}

void AdjustDesk::refresh(const GuardState& state)
{
    if (!state.account().linked) {
        // Raising the generation drops answers still under way, which belong to the account that
        // was linked before. Their callbacks then return before touching m_busy or m_load, so both
        // have to be reset here.
        ++m_generation;
        m_sw.reset();
        m_load = Load::idle;
        m_status.reset();
        m_asking = false;
        m_busy = false;
        Q_EMIT changed();
        return;
    }
    if (m_load == Load::loading)
        return;
    m_load = Load::loading;
    Q_EMIT changed();
    const qint64 generation = m_generation;
    const double offset = state.account().clockOffset;
    inBackground(
        this, [read = m_backend.read, offset] { return read(offset); },
        [this, generation](const AccountResult<NVAdjustSwitch>& result) {
            if (generation != m_generation)
                return;
            if (result.ok()) {
                m_sw = result.value();
                m_load = Load::loaded;
            } else {
                // After a failed read m_sw keeps its earlier value; only m_load tells of the
                // failure.
                const QString& code = result.error().code;
                m_load = code == u"unknown_operation" || code == u"engine_outdated" ? Load::needsEngine : Load::failed;
            }
            Q_EMIT changed();
        });
}

void AdjustDesk::toggle(bool to, const GuardState& state)
{
    if (!m_sw || m_busy || !state.account().linked)
        return;
    if (!to) {
        // A turn-off that is already waiting is only restated; no second request goes out.
        if (m_sw->waiting()) {
            say(NVAdjustCopy::offAsked(dayText(m_sw->offAt)));
            Q_EMIT changed();
        } else if (m_sw->enabled) {
            m_status.reset();
            m_asking = true;
            Q_EMIT changed();
        }
        return;
    }
    if (!m_sw->enabled)
        set(true, state);
}

void AdjustDesk::set(bool on, const GuardState& state)
{
    if (m_busy)
        return;
    m_busy = true;
    Q_EMIT changed();
    const std::optional<NVAdjustSwitch> prior = m_sw;
    const qint64 generation = m_generation;
    const double offset = state.account().clockOffset;
    inBackground(
        this, [send = m_backend.send, on, offset] { return send(on, offset); },
        [this, on, prior, generation](const AccountResult<NVAdjustAnswer>& result) {
            if (generation != m_generation)
                return;
            m_busy = false;
            if (!result.ok()) {
                say(kFailed);
                Q_EMIT changed();
                return;
            }
            const NVAdjustSwitch answered = result.value().adjustments;
            m_sw = answered;
            m_load = Load::loaded;
            // The switch as it was before the request picks the wording: turning on during a
            // waiting turn-off says kStaysOn, otherwise kOn. After turning off, an answer that is
            // still enabled names the day it ends, while one already disabled leaves no line and
            // clears the old status.
            std::optional<QString> line;
            if (on)
                line = prior && prior->waiting() ? kStaysOn : kOn;
            else if (answered.enabled)
                line = NVAdjustCopy::offAsked(dayText(answered.offAt));
            say(line);
            Q_EMIT changed();
        });
}

} // namespace nv
