// Account replies (codes sent, contact steps, day adjustments, the master
// key, product e-mails) and the account file are written by the server and
// the engine: any bytes there must decode to a record or to nothing.
#include "FuzzInput.h"
#include "core/account/AccountDevice.h"
#include "core/account/AccountError.h"
#include "core/account/AccountFile.h"
#include "core/account/AccountInfo.h"
#include "core/account/AccountUser.h"
#include "core/account/DeviceInfo.h"
#include "core/account/EngineAccount.h"
#include "core/account/EngineAdjust.h"
#include "core/account/EngineContact.h"
#include "core/account/Disclosure.h"
#include "core/account/LegalInfo.h"
#include "core/account/NVAccountAboutMe.h"
#include "core/account/NVContactStep.h"
#include "core/account/NVDeviceAlert.h"
#include "core/account/NVLegalRequired.h"
#include "core/account/NVOTPFallback.h"
#include "core/accountdesks/DiagnosticsStatus.h"
#include "core/accountdesks/NVDeletionCheck.h"
#include "core/accountdesks/NVReferral.h"
#include "core/accountdesks/ProductEmailsDesk.h"
#include "core/settingsdesks/EngineMasterKey.h"
#include "core/selftest/NVSelfCheck.h"

#include <QDateTime>
#include <QJsonArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonObject o = nv::fuzz::objectOf(nv::fuzz::bytesOf(data, size));
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    (void)nv::AccountFile::fromJson(o, now);
    (void)nv::AccountInfo::fromJson(o);
    (void)nv::AccountUser::fromJson(o);
    (void)nv::AccountDevice::fromJson(o);
    (void)nv::DeviceInfo::fromJson(o);
    (void)nv::Disclosure::fromJson(o);
    (void)nv::LegalInfo::fromJson(o);
    (void)nv::NVContactStep::fromJson(o);
    (void)nv::NVAccountAboutMe::json(o, now);
    (void)nv::NVLegalRequired::fromJson(o);
    (void)nv::NVOTPFallback::fromJson(o);
    (void)nv::DiagnosticsStatus::fromJson(o);
    (void)nv::NVDeletionCheck::fromJson(o);
    (void)nv::NVReferral::fromJson(o);
    // The diagnostics report's self-checks, as the self-check list reads them.
    QList<QJsonObject> checks;
    for (const QJsonValue& check : o.value(QStringLiteral("checks")).toArray())
        checks << check.toObject();
    (void)nv::NVSelfCheck::list(checks);
    // The account operations' answers, as a success and as a refusal.
    for (const int status : {200, 409}) {
        const nv::ControlReply reply{status, o};
        (void)nv::Engine::challenge(reply);
        (void)nv::Engine::adjustAnswer(reply, 3.5);
        (void)nv::Engine::addEmailAnswer(reply);
        (void)nv::Engine::confirmContactAnswer(reply, status == 200);
        (void)nv::Engine::contactProofAnswer(reply);
        (void)nv::Engine::masterKeyAnswer(reply);
        (void)nv::ProductEmailsDesk::parse(reply);
    }
    for (auto it = o.begin(); it != o.end(); ++it) {
        (void)nv::DeviceInfo::list(it.value());
        (void)nv::AccountDevice::list(it.value());
        (void)nv::NVDeviceAlert::list(it.value());
        (void)nv::AccountError::make(it.key(), it.value().toString());
        (void)nv::AccountError::rateLimitedMessage(it.value().toDouble(), true, now);
    }
    return 0;
}
