/*
 * Runs the adding of an email address as a state machine: address, proof codes if they are
 * demanded, the code, then done, or hasEmail when nothing may be changed. Requests go through
 * call, which marks the desk busy, starts the backend function and passes its answer to a handler.
 * The counter m_opening ties an answer to the opening that asked, since open and close reset the
 * state. A successful proof leads back to send, which asks for the same address again. State
 * changes are told through the changed signal.
 */
#include "core/accountdesks/AddEmailDesk.h"

#include "core/account/EngineContact.h"
#include "core/account/NVAddEmail.h"
#include "core/accountdesks/GuardSnapshot.h"
#include "core/accountdesks/NVAddEmailWords.h"
#include "core/accountdesks/WeeklyReportDesk.h"
#include "core/base/Async.h"
#include "core/install/NVCodeLifetime.h"
#include "core/protection/GuardState.h"

#include <QTimer>

const QString nv::AddEmailDesk::kBadAddress = QStringLiteral("That email address doesn't look right.");
const QString nv::AddEmailDesk::kNoCode = QStringLiteral("The engine didn't say which code it sent. Try again.");
const QString nv::AddEmailDesk::kHasEmail = QStringLiteral(
        "Your account already has an email address, so nothing was changed. To change it, use your account page.");

namespace nv {

namespace {
const QString kIncomplete = QStringLiteral("The answer about your email address was incomplete. Try again.");
const QString kCodeIncomplete = QStringLiteral("The answer about your code was incomplete. Try again.");

// These two errors make the typed code useless, so it is cleared. After other failures it stays in
// the field and can be confirmed again.
bool clearsCode(const QString& code)
{
    return code == u"bad_code" || code == u"expired";
}
} // namespace

AddEmailDesk::Backend AddEmailDesk::liveBackend()
{
    Backend b;
    b.addEmail = Engine::addEmail;
    b.confirmContact = Engine::confirmContact;
    b.sendContactProof = Engine::sendContactProof;
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    b.added = [](GuardState& state, const NVContactStep::Done& done) {
        state.noteContactAdded(done.emailMasked, done.phoneMasked);
        WeeklyReportDesk::shared().refresh(GuardSnapshot::of(state));
    };
    return b;
}

// The constructor calls now, so a backend must supply it; announce and added are tested before use
// and may be left out.
AddEmailDesk::AddEmailDesk(Backend backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend)), m_sentAt(m_backend.now())
{
}

AddEmailDesk& AddEmailDesk::shared()
{
    // Made at first use and never deleted, so it is still there while other statics are torn down
    // at exit.
    static AddEmailDesk* desk = new AddEmailDesk(liveBackend());
    return *desk;
}

void AddEmailDesk::announce(const QString& text)
{
    if (m_backend.announce)
        m_backend.announce(text);
}

void AddEmailDesk::setError(const QString& text)
{
    // An empty text clears the error without the errorSet signal.
    m_error = text;
    if (!text.isEmpty())
        Q_EMIT errorSet(text);
}

void AddEmailDesk::setAddress(const QString& text)
{
    // Setting the same text again emits nothing, which keeps a field bound both ways from looping.
    if (text == m_address)
        return;
    m_address = text;
    Q_EMIT changed();
}

void AddEmailDesk::setCode(const QString& text)
{
    if (text == m_code)
        return;
    m_code = text;
    Q_EMIT changed();
}

void AddEmailDesk::setProofCode(const QString& text)
{
    if (text == m_proofCode)
        return;
    m_proofCode = text;
    Q_EMIT changed();
}

void AddEmailDesk::open(const std::optional<QString>& reason)
{
    // Must come before m_opening is copied below, because reset raises it; a number taken earlier
    // would never match when the timer fires.
    reset();
    const Request request{QUuid::createUuid(), reason ? NVAddEmailWords::reason(*reason) : std::nullopt};
    const qint64 opening = m_opening;
    QTimer::singleShot(m_backend.openDelayMs, this, [this, request, opening] {
        if (opening != m_opening) // closed or opened again meanwhile
            return;
        m_request = request;
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

void AddEmailDesk::close()
{
    // Cleared before reset, whose changed signal then reports the closed state too.
    m_request.reset();
    reset();
}

void AddEmailDesk::reset()
{
    // The counter is raised, never set back, so a late answer or open timer finds a different
    // number and does nothing.
    ++m_opening; // whatever is still on its way belongs to the opening before
    m_step = Step::address;
    m_address.clear();
    m_code.clear();
    m_error.clear();
    m_sentTo.clear();
    m_proofText.clear();
    m_proofCount.clear();
    m_proofCode.clear();
    m_hasEmailText.clear();
    // An outdated answer returns before it clears the busy flag in call, so the flag has to be
    // cleared here.
    m_busy = false;
    m_replaces = false;
    m_expiresIn.reset();
    m_added.reset();
    m_proofVerify.reset();
    m_proofMasked.reset();
    m_challenge.reset();
    m_proofChallenge.reset();
    // Proofs count for one opening; after a new one the desk knows of none.
    m_provedHere.clear();
    Q_EMIT changed();
}

template <typename Work, typename Then>
void AddEmailDesk::call(Work work, Then then)
{
    // Callers check m_busy first, so one request runs at a time within an opening.
    m_busy = true;
    setError({});
    Q_EMIT changed();
    const qint64 opening = m_opening;
    inBackground(this, std::move(work), [this, opening, then = std::move(then)](const Answer& answer) {
        if (opening != m_opening)
            return;
        // Cleared before the handler runs, because confirmProof's handler calls send, which
        // returns at once while the desk is busy.
        m_busy = false;
        then(answer);
        Q_EMIT changed();
    });
}

void AddEmailDesk::send()
{
    if (m_busy)
        return;
    setError({});
    const std::optional<QString> address = NVAddEmail::validAddress(m_address);
    if (!address) {
        setError(kBadAddress);
        Q_EMIT changed();
        return;
    }
    // The work holds its own copies of the function and the address, so typing on while it runs
    // doesn't alter the request or the address that take falls back on.
    auto addEmail = m_backend.addEmail;
    call([addEmail, a = *address] { return addEmail(a); },
         [this, a = *address](const Answer& answer) { take(answer, a); });
}

void AddEmailDesk::take(const Answer& answer, const QString& address)
{
    // Two error codes end at the hasEmail step instead of showing an error. For already_yours the
    // answer's own message is preferred; current_code_required uses the built-in text whatever the
    // message says.
    if (!answer) {
        const AccountError& e = answer.error();
        if (e.code == u"already_yours")
            toHasEmail(e.message.isEmpty() ? kHasEmail : e.message);
        else if (e.code == u"current_code_required")
            toHasEmail(kHasEmail);
        else
            setError(e.message);
        return;
    }
    const NVContactStep& step = answer.value();
    if (const auto* sent = step.get<NVContactStep::CodeSent>()) {
        // A code that would replace an existing address is accepted only after a proof in this
        // opening. Otherwise the desk stops at hasEmail and keeps no challenge, so confirm cannot
        // go on.
        if (sent->replaces && m_provedHere.isEmpty()) {
            toHasEmail(kHasEmail);
            return;
        }
        m_challenge = sent->challenge;
        m_sentTo = sent->sentTo.value_or(address);
        // The start of the resend wait, measured with the backend's clock; m_resendAfter is
        // counted from here.
        m_sentAt = m_backend.now();
        m_resendAfter = sent->resendAfter;
        m_expiresIn = sent->expiresIn;
        m_replaces = sent->replaces;
        m_code.clear();
        m_step = Step::code;
        announce(QStringLiteral("We sent it to ") + m_sentTo + QStringLiteral(". ") + NVCodeLifetime::line(m_expiresIn));
    } else if (const auto* demand = step.get<NVContactStep::ProofNeeded>()) {
        askForProof(*demand);
    } else {
        setError(kNoCode);
    }
}

void AddEmailDesk::toHasEmail(const QString& text)
{
    // Without a challenge confirm returns at once, so the code just sent cannot be used from this
    // step.
    m_challenge.reset();
    m_code.clear();
    m_hasEmailText = text;
    m_step = Step::hasEmail;
    announce(text);
}

void AddEmailDesk::askForProof(const NVContactStep::ProofNeeded& demand)
{
    // Both challenges are dropped, as a demand for proof means starting over with a fresh proof
    // code.
    m_challenge.reset();
    m_proofChallenge.reset();
    m_code.clear();
    m_proofCode.clear();
    m_error.clear();
    m_proofVerify = demand.verify;
    m_proofMasked = demand.masked;
    // The kind to prove now comes first, followed by the other needs without duplicates.
    QStringList order{demand.verify};
    for (const QString& k : demand.needs)
        if (k != demand.verify && !order.contains(k))
            order << k;
    // Counts kinds already proved together with those still needed, in the fixed proofOrder, so
    // the total doesn't shrink as proofs are given. With the first kind proved and the second
    // demanded, counted holds two, index is 1 and the call is proofCount(2, 2).
    QStringList counted;
    for (const QString& k : NVAddEmailWords::proofOrder)
        if (m_provedHere.contains(k) || order.contains(k))
            counted << k;
    const qsizetype index = counted.indexOf(demand.verify);
    // A kind that proofOrder doesn't list has index -1 and is shown as number 1.
    m_proofCount = NVAddEmailWords::proofCount(index < 0 ? 1 : index + 1, counted.size());
    m_proofText = demand.message ? *demand.message
                                 : NVAddEmailWords::proofText(demand.verify, demand.masked, order);
    m_step = Step::proof;
    announce(m_proofCount.isEmpty() ? m_proofText : m_proofCount + QStringLiteral(". ") + m_proofText);
}

void AddEmailDesk::confirm(GuardState& state)
{
    if (m_busy || !m_challenge)
        return;
    const std::optional<QString> code = NVAddEmail::validCode(m_code);
    if (!code)
        return;
    auto confirmContact = m_backend.confirmContact;
    // The state is kept by pointer until the answer arrives, so it must outlive the request.
    GuardState* guard = &state;
    // The last argument is false for the code sent to the new address; confirmProof passes true
    // for a proof code.
    call([confirmContact, ch = *m_challenge, c = *code] { return confirmContact(ch, c, false); },
         [this, guard](const Answer& answer) {
             if (!answer) {
                 setError(answer.error().message);
                 if (clearsCode(answer.error().code))
                     m_code.clear();
                 return;
             }
             const NVContactStep& step = answer.value();
             if (const auto* done = step.get<NVContactStep::Done>()) {
                 m_added = done->emailMasked;
                 // Can turn the flag on but not off, so a replacement announced when the code was
                 // sent is still worded as a change.
                 if (done->change == u"changed")
                     m_replaces = true;
                 m_step = Step::done;
                 if (m_backend.added)
                     m_backend.added(*guard, *done);
                 announce(m_replaces ? QStringLiteral("Email changed.") : QStringLiteral("Email added."));
             } else if (const auto* demand = step.get<NVContactStep::ProofNeeded>()) {
                 // Has to run before setError below, because it clears m_error.
                 askForProof(*demand);
                 QStringList ran;
                 // A kind proved earlier in this opening and demanded again has run out, and the
                 // person is told why it is asked for twice.
                 for (const QString& k : demand->needs)
                     if (m_provedHere.contains(k) && !ran.contains(k))
                         ran << k;
                 if (!ran.isEmpty())
                     setError(NVAddEmailWords::proofRanOut(ran));
             } else {
                 setError(kIncomplete);
             }
         });
}

void AddEmailDesk::sendProof()
{
    if (m_busy || !m_proofVerify)
        return;
    auto sendContactProof = m_backend.sendContactProof;
    call([sendContactProof, v = *m_proofVerify] { return sendContactProof(v); }, [this](const Answer& answer) {
        if (!answer) {
            setError(answer.error().message);
            return;
        }
        const auto* sent = answer.value().get<NVContactStep::ProofCodeSent>();
        if (!sent) {
            setError(kNoCode);
            return;
        }
        m_proofChallenge = sent->challenge;
        // Without a masked destination in the answer, the one from the demand stays.
        if (sent->sentTo)
            m_proofMasked = sent->sentTo;
        // The proof code shares the send time, wait and lifetime fields with the address code, so
        // these describe whichever code was sent last.
        m_sentAt = m_backend.now();
        m_resendAfter = sent->resendAfter;
        m_expiresIn = sent->expiresIn;
        m_proofCode.clear();
        m_step = Step::proofCode;
        announce(NVAddEmailWords::proofCodeLine(*m_proofVerify, m_proofMasked, m_expiresIn));
    });
}

void AddEmailDesk::confirmProof()
{
    if (m_busy || !m_proofChallenge || !m_proofVerify)
        return;
    const std::optional<QString> code = NVAddEmail::validCode(m_proofCode);
    if (!code)
        return;
    auto confirmContact = m_backend.confirmContact;
    call([confirmContact, ch = *m_proofChallenge, c = *code] { return confirmContact(ch, c, true); },
         [this](const Answer& answer) {
             if (!answer) {
                 setError(answer.error().message);
                 if (clearsCode(answer.error().code))
                     m_proofCode.clear();
                 return;
             }
             // Success of the call isn't enough: any step other than Proved leaves the proof
             // unrecorded and the challenge in place.
             if (!answer.value().is<NVContactStep::Proved>()) {
                 setError(kCodeIncomplete);
                 return;
             }
             // Recorded before send, since take looks at m_provedHere to decide whether a
             // replacing code may be accepted.
             m_provedHere << *m_proofVerify;
             m_proofChallenge.reset();
             // The server now holds the proof: the same address again.
             send();
         });
}

// Returns to the address step but keeps the typed address and the proofs given in this opening.
// The opening number stays the same too.
void AddEmailDesk::back()
{
    m_error.clear();
    m_code.clear();
    m_proofCode.clear();
    m_proofChallenge.reset();
    m_replaces = false;
    m_step = Step::address;
    Q_EMIT changed();
}

} // namespace nv
