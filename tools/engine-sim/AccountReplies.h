// The stand-in's account: one account with a few devices, held in memory.
// It answers the account operations the application sends (codes, sign-in,
// sign-up, status, sign-out, devices, rename, remove, deletion, language, the seller, the contact
// change with its proof step) and records diagnostic events, the way the
// application relies on the engine to.
//
// Codes: "123456" signs in, a code of "000000" asks for sign-up first
// (naming the tester agreement's version for the test edition), "999999" hits the device limit; any other code is wrong (3 tries). The
// address "slow@example.com" is rate-limited.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <functional>

namespace nv::sim {

// Where the account starts, and who hears of it: the world that writes the
// engine's account.json follows every sign-in and sign-out, and the program
// prints the codes it sends, since no mail goes out. The hooks run on the
// stand-in's server thread.
struct AccountStart {
    bool linked = false;
    QString email = QStringLiteral("a•••@example.com");
    std::function<void(bool linked, const QString& email)> linkChanged;
    std::function<void(const QString& to, const QString& code)> codeSent;
};

void installAccountReplies(EngineSim& sim, const AccountStart& start = {});

// The account's "user" object: its e-mail, or without one its phone.
QJsonObject accountUser(const QString& email);

} // namespace nv::sim
