/*
 * Adds an email address to the account in steps, each a request with op "contact" that differs
 * only in its items. The three sending functions check the engine version, send, and leave the
 * reading to a matching answer function, which needs only the reply. A refusal can itself be a
 * step: when it asks for proof first, adding or confirming gives an NVContactStep instead of an
 * error.
 */
#include "core/account/EngineContact.h"

#include "core/engine/RunningEngine.h"

namespace nv::Engine {

namespace {

constexpr qint64 kFirstContactVersion = 36;

const QString kContactWhichCode = QStringLiteral("The engine didn't say which code it sent. Try again.");
const QString kIncomplete = QStringLiteral("The answer about your email address was incomplete. Try again.");

bool tooOld()
{
    // The running engine's version counts first; the installed one is used only when that is
    // unknown. Version 35 is too old, 36 is not.
    const qint64 version = RunningEngine::shared().version().value_or(installedEngineVersion());
    return version < kFirstContactVersion;
}

std::optional<NVContactStep> proofDemand(const ControlReply& reply)
{
    return NVContactStep::proofNeeded(reply.errorCode(), reply.value(QStringLiteral("verify")),
                                      reply.value(QStringLiteral("masked")), reply.serverMessage(),
                                      reply.value(QStringLiteral("needs")));
}

// Swaps the general outdated error for the contact one, so a refusal by the engine reads the same
// as the version check made before sending.
AccountError outdatedOr(AccountError e)
{
    if (e.code == u"unknown_operation" || e.code == u"engine_outdated")
        return contactOutdated();
    return e;
}

ControlReply contact(const Items& items)
{
    return accountAction(QStringLiteral("contact"), items);
}

} // namespace

AccountError contactOutdated()
{
    AccountError e;
    e.code = QStringLiteral("engine_outdated");
    e.message = QStringLiteral(
        "This computer adds an email after its engine update (Settings › Advanced › Updates). You can add one on your account page now.");
    return e;
}

AccountResult<NVContactStep> addEmail(const QString& address)
{
    if (tooOld())
        return err(contactOutdated());
    return addEmailAnswer(contact({{QStringLiteral("type"), QStringLiteral("email")}, {QStringLiteral("value"), address}}));
}

// proof is not sent to the engine; it only decides which step the reply must hold.
AccountResult<NVContactStep> confirmContact(const QString& challenge, const QString& code, bool proof)
{
    if (tooOld())
        return err(contactOutdated());
    return confirmContactAnswer(contact({{QStringLiteral("challenge"), challenge}, {QStringLiteral("code"), code}}), proof);
}

AccountResult<NVContactStep> sendContactProof(const QString& verify)
{
    if (tooOld())
        return err(contactOutdated());
    // Other values are refused here, before a request is made.
    if (verify != u"phone" && verify != u"email")
        return err(AccountError::make(QStringLiteral("bad_type"), QStringLiteral("Choose an email address or a phone number.")));
    return contactProofAnswer(contact({{QStringLiteral("verify"), verify}}));
}

AccountResult<NVContactStep> addEmailAnswer(const ControlReply& reply)
{
    if (reply.ok()) {
        const auto step = NVContactStep::fromJson(reply.json);
        // An accepted reply that describes another step is an error, since the caller would have
        // no sent code to go on with.
        if (step && step->is<NVContactStep::CodeSent>())
            return *step;
        return err(AccountError::make(QStringLiteral("unexpected"), kContactWhichCode));
    }
    // Tried before failure(), which would turn the demand for proof into a plain error.
    if (auto demand = proofDemand(reply))
        return *demand;
    return err(outdatedOr(reply.failure(true)));
}

AccountResult<NVContactStep> confirmContactAnswer(const ControlReply& reply, bool proof)
{
    if (reply.ok()) {
        const auto step = NVContactStep::fromJson(reply.json);
        // With proof set only Proved will do, otherwise only Done.
        if (step && (proof ? step->is<NVContactStep::Proved>() : step->is<NVContactStep::Done>()))
            return *step;
        return err(AccountError::make(QStringLiteral("unexpected"), kIncomplete));
    }
    // While proving, a refusal is not read as a new demand for proof; it goes straight to the
    // error.
    if (!proof) {
        if (auto demand = proofDemand(reply))
            return *demand;
    }
    return err(outdatedOr(reply.failure(false)));
}

AccountResult<NVContactStep> contactProofAnswer(const ControlReply& reply)
{
    if (reply.ok()) {
        const auto step = NVContactStep::fromJson(reply.json);
        if (step && step->is<NVContactStep::ProofCodeSent>())
            return *step;
        return err(AccountError::make(QStringLiteral("unexpected"), kContactWhichCode));
    }
    // True because this reply, too, answers a request to send a code.
    return err(outdatedOr(reply.failure(true)));
}

} // namespace nv::Engine
