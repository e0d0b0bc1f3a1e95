// The account operations, relayed by the engine to the maker's server. Each
// travels as the action "account" with an item "op", through one gate that
// also offers failures to diagnostics. Every function blocks until the engine
// answers (35 seconds at most): call them off the GUI thread.
#pragma once

#include "core/account/AccountError.h"
#include "core/account/AccountStatus.h"
#include "core/account/DeviceInfo.h"
#include "core/account/OTPChallenge.h"
#include "core/account/OTPChannel.h"
#include "core/account/SignupAnswers.h"
#include "core/account/VerifyOutcome.h"
#include "core/base/Result.h"
#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"

#include <QDateTime>
#include <QList>

#include <optional>
#include <variant>

namespace nv {

template <typename T>
using AccountResult = Result<T, AccountError>;
using Done = std::monostate;

namespace Engine {

constexpr int kAccountTimeout = 35;

// The gate: sets "op" (over any the caller put in the items), sends on
// YouTube's host, and with `note` offers a failure's technical code to
// diagnostics. A missing answer is status 0 with an empty object.
ControlReply accountAction(const QString& op, const Items& items, std::optional<int> timeout = std::nullopt,
                           bool note = true);

AccountResult<QList<DeviceInfo>> devices();
AccountResult<AccountStatus> accountStatus();
VerifyOutcome verifyCode(const QString& challenge, const QString& code, const std::optional<SignupAnswers>& signup,
                         const std::optional<QString>& replaceDevice);
// When the deletion will be carried out, if the engine says.
AccountResult<std::optional<QDateTime>> deleteAccount(const QString& challenge, const QString& code);
AccountResult<Done> renameDevice(const QString& id, const QString& name);
AccountResult<Done> removeDevice(const QString& id);
AccountResult<OTPChallenge> sendCode(OTPChannel channel, const QString& to);
AccountResult<OTPChallenge> sendDeletionCode(OTPChannel channel, const QString& to);
// The sent code in a reply of a code-sending operation.
AccountResult<OTPChallenge> challenge(const ControlReply& reply);
AccountResult<Done> setAccountLanguage(const QString& language);

// Lets the shared op requests offer their refusals to diagnostics the way the
// account gate does. Call once at start-up.
void installRefusalNote();

} // namespace Engine
} // namespace nv
