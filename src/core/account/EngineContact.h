// Adding or changing the account's e-mail address through the engine's
// account operation "contact", with the proof of an existing contact that the
// server may ask for first. Needs engine 36 or later. Blocking: call off the
// GUI thread.
#pragma once

#include "core/account/EngineAccount.h"
#include "core/account/NVContactStep.h"

namespace nv::Engine {

AccountResult<NVContactStep> addEmail(const QString& address);
AccountResult<NVContactStep> confirmContact(const QString& challenge, const QString& code, bool proof);
AccountResult<NVContactStep> sendContactProof(const QString& verify);

// The readers of the three replies.
AccountResult<NVContactStep> addEmailAnswer(const ControlReply& reply);
AccountResult<NVContactStep> confirmContactAnswer(const ControlReply& reply, bool proof);
AccountResult<NVContactStep> contactProofAnswer(const ControlReply& reply);

// The error of an engine too old for the contact operation.
AccountError contactOutdated();

} // namespace nv::Engine
