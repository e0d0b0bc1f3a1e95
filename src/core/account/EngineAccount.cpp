/*
 * Runs the account operations as blocking requests to the engine and turns each reply into a typed
 * result. Requests go through accountAction, which adds the op name and offers failures to
 * diagnostics; the other functions differ in the items they send and the members they read back. A
 * sign-in goes from sendCode, whose reply challenge() reads, to verifyCode with that challenge's
 * id and the typed code. Deletion pairs sendDeletionCode with deleteAccount in the same way.
 */
#include "core/account/EngineAccount.h"

#include "core/base/JSONRead.h"
#include "core/base/Prefs.h"
#include "core/diagnostics/AppDiagnostics.h"
#include "core/engine/EngineOpAction.h"
#include "core/engine/EngineSend.h"
#include "core/engine/EngineWire.h"
#include "core/engine/NVNamespace.h"
#include "core/install/BuildConfig.h"
#include "core/today/NVLocalWipe.h"

#include <algorithm>

namespace nv::Engine {

namespace {

constexpr qint64 kFirstLanguageVersion = 43;
constexpr double kResendFloor = 30;
constexpr double kDefaultExpiry = 600;

const QString kWhichCode = QStringLiteral("The engine didn't say which code it sent. Try again.");

// Both codes say that the engine lacks the operation, which devices() takes as a cue to try
// another one.
bool isOutdated(const AccountError& e)
{
    return e.code == u"unknown_operation" || e.code == u"engine_outdated";
}

AccountResult<Done> doneOr(const ControlReply& reply)
{
    if (reply.ok())
        return Done{};
    return err(reply.failure(false));
}

AccountResult<OTPChallenge> sendCodeOp(const QString& op, OTPChannel channel, const QString& to)
{
    // Sign-in and deletion codes share one reader, and so the same defaults and errors.
    return challenge(accountAction(op, {{QStringLiteral("channel"), otpChannelName(channel)}, {QStringLiteral("to"), to}}));
}

} // namespace

void installRefusalNote()
{
    setRefusalNote([](const QString& action, const QString& op, const ControlReply& reply) {
        if (const auto event = AppDiagnostics::errorEvent(action, op, reply.failure(false).code))
            AppDiagnostics::shared().send(*event);
    });
}

ControlReply accountAction(const QString& op, const Items& items, std::optional<int> timeout, bool note)
{
    Items all = items;
    all.insert(QStringLiteral("op"), op);
    const ControlReply reply = send(QStringLiteral("account"), all, EngineWire::youtubeHost, timeout.value_or(kAccountTimeout));
    // Noting a failure only sends an event, and only when errorEvent gives one; the reply goes
    // back to the caller unchanged.
    if (note && !reply.ok()) {
        if (const auto event = AppDiagnostics::errorEvent(QStringLiteral("account"), op, reply.failure(false).code))
            AppDiagnostics::shared().send(*event);
    }
    return reply;
}

AccountResult<QList<DeviceInfo>> devices()
{
    const ControlReply reply = accountAction(QStringLiteral("devices"), {});
    if (reply.ok()) {
        const QJsonObject payload = reply.payload(QStringLiteral("devices"));
        QJsonValue list = payload.value(QStringLiteral("devices"));
        // The list may sit in the payload or at the top level of the reply.
        if (list.isUndefined())
            list = reply.json.value(QStringLiteral("devices"));
        return DeviceInfo::list(list);
    }
    AccountError first = reply.failure(false);
    // The fallback is a second blocking request with its own timeout. If it fails or carries no
    // list, the caller gets the first error, not the one from the status.
    if (isOutdated(first)) {
        // An engine that does not know "devices" may still list them in its status.
        const auto status = accountStatus();
        if (status.ok() && status.value().devices)
            return *status.value().devices;
    }
    return err(std::move(first));
}

AccountResult<AccountStatus> accountStatus()
{
    const ControlReply reply = accountAction(QStringLiteral("status"), {});
    if (!reply.ok())
        return err(reply.failure(false));
    const QJsonObject payload = reply.payload(QStringLiteral("account"));
    AccountStatus status;
    // A part whose key is missing stays none; devices() relies on this to tell an absent list from
    // an empty one.
    if (payload.contains(QStringLiteral("linked")))
        status.file = AccountFile::fromJson(payload);
    if (payload.contains(QStringLiteral("devices")))
        status.devices = DeviceInfo::list(payload.value(QStringLiteral("devices")));
    return status;
}

// Some refusals are steps of the flow, not errors: after signup_required the call can be repeated
// with signup, after device_limit with replaceDevice. Codes without an outcome of their own end in
// Failed.
VerifyOutcome verifyCode(const QString& challenge, const QString& code, const std::optional<SignupAnswers>& signup,
                         const std::optional<QString>& replaceDevice)
{
    Items items{{QStringLiteral("challenge"), challenge}, {QStringLiteral("code"), code}};
    if (signup) {
        items.insert(QStringLiteral("birth_month"), QString::number(signup->birthMonth));
        items.insert(QStringLiteral("birth_year"), QString::number(signup->birthYear));
        items.insert(QStringLiteral("terms"), signup->termsVersion);
        items.insert(QStringLiteral("privacy"), signup->privacyVersion);
        items.insert(QStringLiteral("marketing"), signup->marketing ? QStringLiteral("1") : QStringLiteral("0"));
        if (signup->tester)
            items.insert(QStringLiteral("tester"), *signup->tester);
    }
    if (replaceDevice)
        items.insert(QStringLiteral("replace"), *replaceDevice);
    const QString appVersion = BuildConfig::appVersion();
    // A build whose version is "dev" leaves the item out.
    if (appVersion != u"dev")
        items.insert(QStringLiteral("app_version"), appVersion);

    const ControlReply reply = accountAction(QStringLiteral("otp-verify"), items);
    const auto objectOrNone = [](const std::optional<QJsonValue>& v) {
        return v && v->isObject() ? std::optional(v->toObject()) : std::nullopt;
    };
    // An accepted reply without a user object still counts as signed in; AccountUser::fromJson is
    // then given none.
    if (reply.ok())
        return {VerifyOutcome::SignedIn{AccountUser::fromJson(objectOrNone(reply.json.value(QStringLiteral("user"))))}};
    const auto errorCode = reply.errorCode();
    if (errorCode == u"signup_required")
        return {VerifyOutcome::SignupRequired{LegalInfo::fromJson(objectOrNone(reply.value(QStringLiteral("legal"))))}};
    if (errorCode == u"under_18")
        return {VerifyOutcome::Under18{}};
    if (errorCode == u"device_limit")
        return {VerifyOutcome::DeviceLimit{DeviceInfo::list(reply.value(QStringLiteral("devices")).value_or(QJsonValue()))}};
    return {VerifyOutcome::Failed{reply.failure(false)}};
}

AccountResult<std::optional<QDateTime>> deleteAccount(const QString& challenge, const QString& code)
{
    const ControlReply reply = accountAction(QStringLiteral("delete"),
                                             {{QStringLiteral("challenge"), challenge}, {QStringLiteral("code"), code}});
    if (!reply.ok())
        return err(reply.failure(false));
    // Reached only once the engine has accepted the deletion, so a refused code does not touch
    // local data. A missing date is still a success, with none as its value.
    NVLocalWipe::afterAccountDeletion(Prefs::shared());
    return JSONRead::date(reply.json.value(QStringLiteral("deletion_scheduled_at")));
}

AccountResult<Done> renameDevice(const QString& id, const QString& name)
{
    return doneOr(accountAction(QStringLiteral("device-rename"), {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}}));
}

AccountResult<Done> removeDevice(const QString& id)
{
    return doneOr(accountAction(QStringLiteral("device-remove"), {{QStringLiteral("id"), id}}));
}

AccountResult<OTPChallenge> sendCode(OTPChannel channel, const QString& to)
{
    return sendCodeOp(QStringLiteral("otp-send"), channel, to);
}

AccountResult<OTPChallenge> sendDeletionCode(OTPChannel channel, const QString& to)
{
    return sendCodeOp(QStringLiteral("delete-otp"), channel, to);
}

// Passes true to failure() because the reply answers a request to send a code, which affects the
// rate-limit message. An accepted reply without an id is an error too, since the code could not be
// verified without it.
AccountResult<OTPChallenge> challenge(const ControlReply& reply)
{
    if (!reply.ok())
        return err(reply.failure(true));
    const QJsonObject payload = reply.payload(QStringLiteral("challenge"));
    std::optional<QString> id = JSONRead::string(payload.value(QStringLiteral("challenge_id")));
    // The id is looked for in the payload, then at the top level, and last as a plain "challenge"
    // string.
    if (!id)
        id = JSONRead::string(reply.json.value(QStringLiteral("challenge_id")));
    if (!id)
        id = JSONRead::string(reply.json.value(QStringLiteral("challenge")));
    if (!id)
        return err(AccountError::make(QStringLiteral("unexpected"), kWhichCode));

    OTPChallenge c;
    c.id = *id;
    const auto seconds = [&](const char* key) { return JSONRead::double_(payload.value(QLatin1String(key))); };
    // The wait never goes below 30 seconds: 10 becomes 30, a missing value gives 30, and 60 stays
    // 60.
    c.resendAfter = std::max(seconds("resend_after").value_or(kResendFloor), kResendFloor);
    c.expiresIn = seconds("expires_in").value_or(kDefaultExpiry);
    c.sentTo = JSONRead::string(payload.value(QStringLiteral("to")));
    if (!c.sentTo)
        c.sentTo = JSONRead::string(payload.value(QStringLiteral("sent_to")));
    QJsonValue fallback = payload.value(QStringLiteral("fallback"));
    if (!fallback.isObject())
        fallback = reply.json.value(QStringLiteral("fallback"));
    if (fallback.isObject())
        c.fallback = NVOTPFallback::fromJson(fallback.toObject());
    return c;
}

AccountResult<Done> setAccountLanguage(const QString& language)
{
    // The test channel reports success without contacting the engine.
    if (NVNamespace::channel == u"test")
        return Done{};
    // Checked before sending, so version 42 fails here with no request made, while 43 goes on.
    if (installedEngineVersion() < kFirstLanguageVersion)
        return err(AccountError::make(QStringLiteral("engine_outdated")));
    const ControlReply reply = accountAction(QStringLiteral("language"), {{QStringLiteral("lang"), language}});
    if (reply.ok())
        return Done{};
    const auto code = reply.errorCode();
    // With nobody signed in there is no account to set a language on, so these refusals count as
    // done. The gate has already handled the diagnostics note by then.
    if (code == u"signed_out" || code == u"not_linked" || code == u"not_signed_in")
        return Done{};
    return err(reply.failure(false));
}

} // namespace nv::Engine
