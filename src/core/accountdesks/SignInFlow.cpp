/*
 * Drives the sign-in sheet from typing an address to being signed in, as steps that views read
 * after each changed(). send() obtains a challenge and leads to the code step; verify() checks the
 * code and its outcome picks the next step: sign-up, device limit, under 18 or done. Sign-up and
 * device replacement do not have requests of their own: they add their answers to the same
 * challenge and code and call verify() again. m_busy allows one request at a time, and m_attempt
 * numbers them so that answers overtaken by retry() are recognised.
 */
#include "core/accountdesks/SignInFlow.h"

#include "core/account/DialCountry.h"
#include "core/base/Async.h"
#include "core/base/TextCut.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVTesterAgreement.h"
#include "core/install/TestBuildDesk.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/UpdateGateDesk.h"

#include <QPointer>


namespace nv {

namespace {
const QString kSmsFlag = QStringLiteral("sign_in.sms");

OTPChannel other(OTPChannel channel)
{
    return channel == OTPChannel::email ? OTPChannel::sms : OTPChannel::email;
}
} // namespace

// Connects the flow to the real engine, flags and clock. Each outside call is a replaceable
// function, so the steps can run without them.
SignInFlow::Backend SignInFlow::Backend::live(GuardState* state, UpdateGateDesk* gateDesk)
{
    Backend b;
    b.sendCode = [](OTPChannel channel, const QString& to) { return Engine::sendCode(channel, to); };
    b.verifyCode = [](const QString& challenge, const QString& code, const std::optional<SignupAnswers>& signup,
                      const std::optional<QString>& replace) {
        return Engine::verifyCode(challenge, code, signup, replace);
    };
    b.gateDesk = gateDesk ? gateDesk : &UpdateGateDesk::shared();
    b.flags = [gate = b.gateDesk] { return gate ? gate->gate().flags : NVLayoutFlagSet{}; };
    // The flow may outlive the state object; the guarded pointer then turns null and the two
    // functions below do without it.
    const QPointer<GuardState> guard(state);
    b.availability = [guard] { return guard ? guard->walletAvailability() : WalletAvailability{}; };
    b.signedIn = [guard](const AccountUser& user) {
        if (guard)
            guard->noteSignedIn(user);
    };
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    return b;
}

// m_sentAt is set through now(), which reads m_backend, so m_backend has to be declared before
// m_sentAt: members are initialised in declaration order.
SignInFlow::SignInFlow(Backend backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend)), m_region(DialCountry::macRegion()), m_sentAt(now())
{
    // The flag can come with the engine's first answer while the sheet is open.
    if (m_backend.gateDesk)
        connect(m_backend.gateDesk, &UpdateGateDesk::gateChanged, this, &SignInFlow::changed);
}

QDateTime SignInFlow::now() const
{
    return m_backend.now ? m_backend.now() : QDateTime::currentDateTimeUtc();
}

// ---- what the steps write

void SignInFlow::setWho(const QString& who)
{
    // Each setter stays silent when nothing changes, so a field that writes its value back on
    // changed() does not start a loop.
    if (m_who == who)
        return;
    m_who = who;
    Q_EMIT changed();
}

void SignInFlow::setRegion(const QString& region)
{
    if (m_region == region)
        return;
    m_region = region;
    Q_EMIT changed();
}

void SignInFlow::setCode(const QString& code)
{
    if (m_code == code)
        return;
    m_code = code;
    Q_EMIT changed();
    // The last character starts the check by itself. The code must already be stored, as verify()
    // reads m_code, and outside the code step a full code is only kept. Setting the same code
    // again does nothing, because the comparison above returns first.
    if (codePointCount(m_code) == kCodeLength && m_step == Step::code && !m_busy)
        verify();
}

void SignInFlow::setBirthMonth(int month)
{
    if (m_birthMonth == month)
        return;
    m_birthMonth = month;
    Q_EMIT changed();
}

void SignInFlow::setBirthYear(int year)
{
    if (m_birthYear == year)
        return;
    m_birthYear = year;
    Q_EMIT changed();
}

void SignInFlow::setAgreed(bool agreed)
{
    if (m_agreed == agreed)
        return;
    m_agreed = agreed;
    Q_EMIT changed();
}

void SignInFlow::setProductEmails(bool on)
{
    if (m_productEmails == on)
        return;
    m_productEmails = on;
    Q_EMIT changed();
}

void SignInFlow::setTesterAgreed(bool agreed)
{
    if (m_testerAgreed == agreed)
        return;
    m_testerAgreed = agreed;
    Q_EMIT changed();
}

void SignInFlow::chooseDevice(const QString& id)
{
    if (m_replaceID == id)
        return;
    m_replaceID = id;
    Q_EMIT changed();
}

// ---- derived values

bool SignInFlow::smsOffered() const
{
    // Asked anew each time and not stored, since the flag can change while the sheet is open.
    return NVLayoutFlags::on(kSmsFlag, m_backend.flags ? m_backend.flags() : NVLayoutFlagSet{});
}

NVSignInChannels::Typed SignInFlow::typed() const
{
    return NVSignInChannels::typed(m_who, smsOffered());
}

OTPChannel SignInFlow::currentChannel() const
{
    // Goes by where the last code was sent, not by m_who, which the person may have edited since.
    return m_sentTo.contains(u'@') ? OTPChannel::email : OTPChannel::sms;
}

int SignInFlow::resendLeft(const QDateTime& now) const
{
    return OTPChallenge::resendLeft(m_sentAt, m_challenge ? m_challenge->resendAfter : kResendDefault, now);
}

// Decides whether to offer the other way of getting a code. It is due when the server says so at
// once, after enough failed tries, or after enough time since the last code; SMS is still held
// back while its flag is off.
std::optional<OTPChannel> SignInFlow::offeredChannel(const QDateTime& now) const
{
    const OTPChannel cur = currentChannel();
    const std::optional<NVOTPFallback> fb = m_challenge ? m_challenge->fallback : std::nullopt;
    // A fallback naming the channel already in use would be no help, so the opposite one is taken:
    // a code sent by email with fallback "email" offers SMS. The fallback's timing still counts.
    const OTPChannel offered = fb && fb->channel != cur ? fb->channel : other(cur);
    // Kept as fractions of a second: with an offerAfter of 30, a wait of 29.5 seconds is not yet
    // due and 30.0 is.
    const double since = double(m_sentAt.msecsTo(now)) / 1000.0;
    const bool due = (fb && fb->offerNow) || m_failedTries >= kOfferAfterFailures
                     || since >= (fb ? fb->offerAfter : kOfferDefault);
    if (!due || (offered == OTPChannel::sms && !smsOffered()))
        return std::nullopt;
    return offered;
}

LegalInfo SignInFlow::legalOrDefault() const
{
    return m_legal ? *m_legal : LegalInfo::fromJson(std::nullopt);
}

bool SignInFlow::canCreate() const
{
    // The same conditions as createTitle(), so the button's text names the first thing that keeps
    // it disabled.
    return m_birthMonth >= 1 && m_birthYear >= 1 && m_agreed && (!testEdition() || testerVersion());
}

bool SignInFlow::testEdition() const
{
    return DemoTestBuild::testEdition();
}

std::optional<QString> SignInFlow::acceptedTesterVersion() const
{
    // A stored value that does not have the form of a version counts as not accepted.
    const std::optional<QString> accepted = TestBuildDesk::shared().acceptedVersion();
    if (!accepted || !NVTesterAgreement::isVersion(*accepted))
        return std::nullopt;
    return accepted;
}

// Whether an earlier acceptance is enough. It is when the server names no version or the very same
// one; any other version has to be accepted again.
bool SignInFlow::testerCovered() const
{
    const std::optional<QString> accepted = acceptedTesterVersion();
    // Binding to a member of the returned temporary keeps the whole temporary alive as long as the
    // reference, so this does not dangle.
    const std::optional<QString>& server = legalOrDefault().testerAgreementVersion;
    return accepted && (!server || server->isEmpty() || *server == *accepted);
}

// The version to put before the person: the server's, else the one already accepted, else the
// built-in one.
QString SignInFlow::testerAsked() const
{
    const std::optional<QString>& server = legalOrDefault().testerAgreementVersion;
    if (server && !server->isEmpty())
        return *server;
    return acceptedTesterVersion().value_or(NVTesterAgreement::kCurrent);
}

// The version to send with the sign-up. Nothing means either that this is not the test edition or
// that consent is still lacking, which is why canCreate() asks testEdition() first. A tick counts
// only for a version the server named in valid form.
std::optional<QString> SignInFlow::testerVersion() const
{
    if (!testEdition())
        return std::nullopt;
    if (testerCovered())
        return acceptedTesterVersion();
    const std::optional<QString>& server = legalOrDefault().testerAgreementVersion;
    if (m_testerAgreed && server && NVTesterAgreement::isVersion(*server))
        return server;
    return std::nullopt;
}

bool SignInFlow::testerAgreementChanged(const QString& server) const
{
    // Versions are dates written yyyy-MM-dd, so text order is date order.
    const std::optional<QString> accepted = acceptedTesterVersion();
    // False when nothing was accepted before, so a first-time tester is not told of a change.
    return accepted && NVTesterAgreement::isVersion(server) && *accepted != server && *accepted < server;
}

QString SignInFlow::createTitle() const
{
    if (m_birthMonth == 0 || m_birthYear == 0)
        return nv::tr(QStringLiteral("mac.signup.chooseFirst"));
    if (!m_agreed)
        return nv::tr(QStringLiteral("mac.signup.tickFirst"));
    if (testEdition() && !testerVersion())
        return nv::tr(QStringLiteral("mac.signup.tickTester"));
    return nv::tr(QStringLiteral("mac.signup.create"));
}

std::optional<DeviceInfo> SignInFlow::chosenDevice() const
{
    if (!m_replaceID)
        return std::nullopt;
    // Looks the id up in the current list, so an id that is not in it gives nothing.
    for (const DeviceInfo& d : m_devices)
        if (d.id == *m_replaceID)
            return d;
    return std::nullopt;
}

// ---- sending a code

void SignInFlow::send()
{
    if (m_busy)
        return;
    m_error.clear();
    const QString typedText = m_who.trimmed();
    // Judged on the trimmed text, so spaces alone count as empty and end here without an error
    // message.
    const NVSignInChannels::Typed kind = NVSignInChannels::typed(typedText, smsOffered());
    if (kind == NVSignInChannels::Typed::empty) {
        Q_EMIT changed();
        return;
    }
    if (kind == NVSignInChannels::Typed::phoneOff) {
        m_error = nv::tr(QStringLiteral("mac.signin.noPhoneCodes"));
        Q_EMIT changed();
        return;
    }
    // A number is read with the chosen region, so the same digits can lead to different
    // destinations.
    const std::optional<NVSignInChannels::Destination> dest = NVSignInChannels::destination(typedText, m_region);
    if (!dest) {
        m_error = nv::tr(kind == NVSignInChannels::Typed::email ? QStringLiteral("mac.signin.badEmail")
                                                                : QStringLiteral("mac.signin.badPhone"));
        Q_EMIT changed();
        return;
    }
    const OTPChannel channel = dest->channel;
    const QString to = dest->to;
    // Stops before a request that this build or engine cannot carry out, and shows the reason at
    // once.
    if (m_backend.availability) {
        const WalletAvailability availability = m_backend.availability();
        if (availability.kind == WalletAvailability::Kind::NotInBuild
            || availability.kind == WalletAvailability::Kind::EngineOutdated) {
            m_error = availability.message();
            Q_EMIT changed();
            return;
        }
    }
    m_busy = true;
    m_waitStep = NVWaitStep::signInSend;
    // The number this request must still match when it returns. The lambdas below take copies of
    // what they need, so edits made meanwhile do not alter the request.
    const int started = ++m_attempt;
    Q_EMIT changed();
    inBackground(
        this, [send = m_backend.sendCode, channel, to] { return send(channel, to); },
        [this, started, channel, to](const AccountResult<OTPChallenge>& result) { tookSend(started, channel, to, result); });
}

void SignInFlow::tookSend(int started, OTPChannel channel, const QString& to, const AccountResult<OTPChallenge>& result)
{
    if (m_attempt != started) {
        // A retry gave this request up; a code it still brought is worth taking
        // while the person waits on the identity step.
        if (!result.ok() || m_step != Step::identity)
            return;
        // Makes the retry's own answer late as well: if attempt 1 was retried as 2 and 1 brings
        // the code, the counter becomes 3 and answer 2 no longer matches.
        ++m_attempt;
    }
    m_busy = false;
    if (!result.ok()) {
        const AccountError& e = result.error();
        m_error = e.message;
        // Failed sends and wrong codes share this count, which feeds offeredChannel(). A
        // successful send does not reset it; useOther() does.
        ++m_failedTries;
        m_sendFailedOther = std::nullopt;
        // The server's suggestion is kept only if it differs from the channel that just failed
        // and, for SMS, if SMS is offered.
        if (const std::optional<OTPChannel> named = otpChannelFrom(e.otherChannel.value_or(QString())))
            if (*named != channel && (*named != OTPChannel::sms || smsOffered()))
                m_sendFailedOther = named;
        Q_EMIT changed();
        return;
    }
    m_challenge = result.value();
    // Restarts both waits, the one for sending again and the one for offering the other channel.
    m_sentAt = now();
    m_sentTo = to;
    m_code.clear();
    m_sendFailedOther = std::nullopt;
    m_step = Step::code;
    Q_EMIT changed();
}

// ---- checking a code

void SignInFlow::verify()
{
    // Also guards the calls from createAccount() and retry(), so a check never starts without a
    // challenge and a full code.
    if (!m_challenge || codePointCount(m_code) != kCodeLength || m_busy)
        return;
    m_busy = true;
    m_error.clear();
    m_waitStep = NVWaitStep::signInCheck;
    const int started = ++m_attempt;
    Q_EMIT changed();
    // m_signup and m_replaceID are empty on a first check. Filled, they turn the same request into
    // creating the account or replacing a device.
    inBackground(
        this,
        [check = m_backend.verifyCode, id = m_challenge->id, code = m_code, signup = m_signup, replace = m_replaceID] {
            return check(id, code, signup, replace);
        },
        [this, started](const VerifyOutcome& outcome) { tookCheck(started, outcome); });
}

void SignInFlow::tookCheck(int started, const VerifyOutcome& outcome)
{
    if (m_attempt != started) {
        // Only a sign-in outlives a retry: the account exists either way.
        if (!outcome.is<VerifyOutcome::SignedIn>() || m_step == Step::done)
            return;
        // Check 7 retried as 8 may still return signed in; the counter then becomes 9, so answer 8
        // is late and is dropped once the step is done.
        ++m_attempt;
    }
    m_busy = false;
    if (const auto* s = outcome.get<VerifyOutcome::SignupRequired>()) {
        // The code and challenge stay as they are, since createAccount() sends them again with the
        // answers.
        m_legal = s->legal;
        m_step = Step::signup;
        m_error.clear();
    } else if (const auto* d = outcome.get<VerifyOutcome::DeviceLimit>()) {
        m_devices = d->devices;
        // A choice from an earlier list must not be sent with the new one. m_signup stays, so a
        // new account that meets the limit keeps its answers for the next check.
        m_replaceID = std::nullopt;
        m_step = Step::deviceLimit;
    } else if (const auto* f = outcome.get<VerifyOutcome::Failed>()) {
        m_error = f->error.message;
        // Only a wrong or expired code empties the field and returns to the code step, and only a
        // wrong one counts as a failed try. After other errors the step and code remain, so the
        // same check can be repeated.
        if (f->error.code == u"bad_code") {
            ++m_failedTries;
            m_code.clear();
            m_step = Step::code;
        } else if (f->error.code == u"expired") {
            m_code.clear();
            m_step = Step::code;
        }
    } else if (outcome.is<VerifyOutcome::Under18>()) {
        // Nothing the person entered is kept: the answers, address, code and challenge all go
        // before the step is shown.
        forgetAnswers();
        m_who.clear();
        m_sentTo.clear();
        m_challenge = std::nullopt;
        m_step = Step::under18;
    } else if (const auto* in = outcome.get<VerifyOutcome::SignedIn>()) {
        // Has to come before forgetAnswers(), which clears m_signup and with it the accepted
        // tester version.
        if (testEdition() && m_signup && m_signup->tester)
            TestBuildDesk::shared().accept(*m_signup->tester, now());
        m_signedInAs = in->user.line();
        forgetAnswers();
        if (m_backend.signedIn)
            m_backend.signedIn(in->user);
        m_step = Step::done;
    }
    Q_EMIT changed();
}

// Drops the sign-up answers, the code and the device choice. The address and challenge are left to
// the caller, because only the under-18 outcome removes them.
void SignInFlow::forgetAnswers()
{
    m_birthMonth = 0;
    m_birthYear = 0;
    m_agreed = false;
    m_productEmails = false;
    m_testerAgreed = false;
    m_signup = std::nullopt;
    m_code.clear();
    m_replaceID = std::nullopt;
}

// ---- the other ways through

void SignInFlow::useOther(OTPChannel channel)
{
    // The old address belongs to the other channel, so the person starts afresh, with the failed
    // tries back at zero.
    m_who.clear();
    m_code.clear();
    m_error.clear();
    m_challenge = std::nullopt;
    m_failedTries = 0;
    m_sendFailedOther = std::nullopt;
    m_switchedTo = channel;
    m_step = Step::identity;
    Q_EMIT changed();
}

// Keeps m_who for correcting and m_challenge, so backToCode() can still return to the code already
// sent.
void SignInFlow::differentAddress()
{
    m_error.clear();
    m_code.clear();
    m_step = Step::identity;
    Q_EMIT changed();
}

void SignInFlow::backToCode()
{
    m_step = Step::code;
    Q_EMIT changed();
}

void SignInFlow::createAccount()
{
    if (!canCreate())
        return;
    // Versions the reply did not name go as empty items.
    const LegalInfo legal = legalOrDefault();
    // Fixes the answers at this moment. They stay in m_signup until forgetAnswers(), so a retry or
    // a check after the device limit sends the same ones.
    m_signup = SignupAnswers{m_birthMonth, m_birthYear, legal.termsVersion, legal.privacyVersion, m_productEmails,
                             testerVersion()};
    verify();
}

// Takes up a sign-in paused elsewhere at the step it had reached. The code and challenge come
// along because the next verify() needs both.
void SignInFlow::resume(const SignInResume& paused)
{
    m_who = paused.who;
    m_sentTo = paused.who;
    // The real sending time is not in the paused record, so the waits count from now.
    m_sentAt = now();
    m_challenge = paused.challenge;
    m_code = paused.code;
    switch (paused.step) {
    case SignInResume::Step::signup:
        m_legal = paused.legal ? *paused.legal : LegalInfo::fromJson(std::nullopt);
        m_step = Step::signup;
        break;
    case SignInResume::Step::deviceLimit:
        m_devices = paused.devices;
        m_replaceID = std::nullopt;
        m_step = Step::deviceLimit;
        break;
    case SignInResume::Step::under18:
        // Undoes the assignments above, so this step holds no address, code or challenge, as after
        // tookCheck().
        m_who.clear();
        m_sentTo.clear();
        m_code.clear();
        m_challenge = std::nullopt;
        m_step = Step::under18;
        break;
    }
    Q_EMIT changed();
}

void SignInFlow::retry()
{
    if (!m_busy)
        return;
    // Must be lowered first, because send() and verify() return at once while busy. The one that
    // runs takes a new attempt number when it starts its request, which marks the abandoned answer
    // as late.
    m_busy = false;
    if (m_waitStep == NVWaitStep::signInSend)
        send();
    else
        verify();
}

} // namespace nv
