// Support, notice, complaint, seller and legal replies come from the server through
// the engine (read whole through the live backend too), the feedback queue is
// a file a person could edit and the feedback server answers in any shape:
// any bytes must read as records or as nothing.
#include "FuzzInput.h"
#include "core/account/NVComplaintReceipt.h"
#include "core/account/NVLegalRequired.h"
#include "core/account/NVSeller.h"
#include "core/support/Feedback.h"
#include "core/support/NVAppNotice.h"
#include "core/support/NVSupportTopic.h"
#include "core/support/NVTicket.h"
#include "core/support/SupportBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    (void)nv::Feedback::readQueue(bytes);
    for (const int status : {200, 408, 500})
        (void)nv::Feedback::staysQueued(nv::Feedback::outcomeOf(status, bytes, false));
    const QJsonObject o = nv::fuzz::objectOf(bytes);
    (void)nv::SupportBackend::hoursIn(o);
    (void)nv::NVTicket::fromJson(o);
    (void)nv::NVAppNotice::fromJson(o);
    if (const auto receipt = nv::NVComplaintReceipt::fromJson(o))
        (void)receipt->copyLines();
    if (const auto summary = nv::NVComplaintSummary::fromJson(o))
        (void)summary->line();
    if (const auto legal = nv::NVLegalRequired::fromJson(o))
        (void)legal->changeLine();
    if (const auto seller = nv::NVSeller::fromJson(o.value(QStringLiteral("seller"))))
        (void)seller->lines();
    const nv::LiveSupportBackend live([&o](const QString&, const QMap<QString, QString>&) {
        return nv::ControlReply{200, o};
    });
    (void)live.topics();
    (void)live.tickets();
    (void)live.create(QStringLiteral("site"), QStringLiteral("text"), std::nullopt, QStringLiteral("en"));
    (void)live.reply(QStringLiteral("t1"), QStringLiteral("text"));
    for (auto it = o.begin(); it != o.end(); ++it) {
        (void)nv::NVSupportTopic::list(it.value());
        (void)nv::NVTicket::list(it.value());
        (void)nv::NVAppNotice::list(it.value());
        (void)nv::NVComplaintSummary::list(it.value());
    }
    return 0;
}
