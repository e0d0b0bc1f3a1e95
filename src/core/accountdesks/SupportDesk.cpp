/*
 * Runs three engine reads (legal links, complaints, seller) on the background pool and takes their
 * replies on the GUI thread, where the members are written and changed() tells the views. Each
 * kind of read has its own flag, so one does not hold up another, and a failed reply leaves the
 * earlier values in place. A legal reply is shared out: the links stay here, the weekly schedule
 * goes through `took`, and the caller's follow-up runs last.
 */
#include "core/accountdesks/SupportDesk.h"

#include "core/account/EngineAccount.h"
#include "core/account/NVLegalLinks.h"
#include "core/accountdesks/WeeklyReportDesk.h"
#include "core/base/Async.h"
#include "core/engine/RunningEngine.h"

namespace nv {

SupportDesk::SupportDesk(QObject* parent)
    : SupportDesk(Backend{}, parent)
{
}

SupportDesk::SupportDesk(Backend backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    // Empty hooks get their live defaults, so a caller may fill in only those it wants to replace,
    // and the methods below call them unchecked.
    if (!m_backend.runningVersion)
        m_backend.runningVersion = [] { return RunningEngine::shared().version(); };
    if (!m_backend.installedVersion)
        m_backend.installedVersion = Engine::installedEngineVersion;
    if (!m_backend.fetchLegal)
        m_backend.fetchLegal = [] { return Engine::accountAction(QStringLiteral("legal"), {}); };
    if (!m_backend.fetchComplaints)
        m_backend.fetchComplaints = [] { return Engine::accountAction(QStringLiteral("complaints"), {}); };
    if (!m_backend.fetchSeller)
        m_backend.fetchSeller = [] { return Engine::accountAction(QStringLiteral("seller"), {}); };
    // The weekly desk is looked up when a schedule arrives, not now: its own default reaches back
    // to this desk, and neither constructor may need the other's shared object.
    if (!m_backend.took)
        m_backend.took = [](const std::optional<NVWeeklySchedule>& s) { WeeklyReportDesk::shared().took(s); };
}

SupportDesk& SupportDesk::shared()
{
    static SupportDesk* desk = new SupportDesk;
    return *desk;
}

qint64 SupportDesk::engineVersion() const
{
    // The installed version is read even when a running one is known, as value_or takes a finished
    // argument.
    return m_backend.runningVersion().value_or(m_backend.installedVersion());
}

QUrl SupportDesk::builtInContactForm()
{
    static const QUrl form(QStringLiteral(NV_CONTACT_FORM_URL));
    return form;
}

void SupportDesk::refreshSeller(bool linked, bool force)
{
    if (!linked) {
        // Moving the count on makes a reply from before the sign-out fail the check below;
        // clearing the flag lets the next sign-in read at once.
        ++m_sellerGeneration;
        m_fetchingSeller = false;
        if (m_seller) {
            m_seller.reset();
            Q_EMIT changed();
        }
        return;
    }
    if (m_fetchingSeller || (m_seller && !force))
        return;
    m_fetchingSeller = true;
    inBackground(this, m_backend.fetchSeller, [this, asked = m_sellerGeneration](const ControlReply& reply) {
        // Leaves before touching the flag, which may belong to a newer read by now: asked at 0,
        // signed out (1), asked again at 1, and the first reply must not end the second read.
        if (asked != m_sellerGeneration)
            return; // signed out meanwhile
        m_fetchingSeller = false;
        if (!reply.ok())
            return; // what was known stays
        const std::optional<NVSeller> seller = NVSeller::fromJson(reply.json.value(QStringLiteral("seller")));
        if (seller == m_seller)
            return;
        m_seller = seller;
        Q_EMIT changed();
    });
}

QString SupportDesk::supportEmail() const
{
    if (m_seller && m_seller->supportEmail)
        return *m_seller->supportEmail;
    return QStringLiteral(NV_SUPPORT_EMAIL);
}

void SupportDesk::setComplaintRequest(QObject* desk)
{
    if (m_complaintRequest == desk)
        return;
    // The pointer is guarded: a desk destroyed elsewhere reads as null here, without this signal.
    m_complaintRequest = desk;
    Q_EMIT complaintRequestChanged();
}

QUrl SupportDesk::complaintFallback() const
{
    return m_complaintForm.value_or(builtInContactForm());
}

void SupportDesk::refreshComplaints(bool linked)
{
    if (!linked || engineVersion() < kLegalVersion) {
        if (!m_complaints.isEmpty()) {
            m_complaints.clear();
            Q_EMIT changed();
        }
        return;
    }
    if (m_fetchingComplaints)
        return;
    m_fetchingComplaints = true;
    inBackground(this, m_backend.fetchComplaints, [this](const ControlReply& reply) {
        m_fetchingComplaints = false;
        if (!reply.ok())
            return;
        m_complaints = NVComplaintSummary::list(reply.json.value(QStringLiteral("complaints")));
        Q_EMIT changed();
    });
}

void SupportDesk::refreshLegal(FollowUp then)
{
    // The follow-up is answered within this call and is not queued for the read already running.
    if (engineVersion() < kLegalVersion || m_fetchingLegal) {
        if (then)
            then(std::nullopt);
        return;
    }
    m_fetchingLegal = true;
    Q_EMIT changed();
    inBackground(this, m_backend.fetchLegal, [this, then](const ControlReply& reply) {
        // Cleared before the signal and the follow-up, so either may start another read.
        m_fetchingLegal = false;
        if (!reply.ok()) {
            Q_EMIT changed();
            if (then)
                then(std::nullopt);
            return;
        }
        // Without a `links` object this is empty, and the three links are still rewritten, not
        // kept from an earlier reply.
        const QJsonObject links = reply.json.value(QStringLiteral("links")).toObject();
        m_complaintForm = NVLegalLinks::https(links.value(QStringLiteral("complaint_form_url")));
        m_boardURL = NVLegalLinks::https(links.value(QStringLiteral("board_url")));
        m_darkPatternURL = NVLegalLinks::https(links.value(QStringLiteral("dark_pattern_url")));
        // Those who follow the desk see the links the view brought.
        Q_EMIT changed();
        const QJsonValue weekly = reply.json.value(QStringLiteral("weekly_email"));
        m_backend.took(NVWeeklySchedule::fromJson(weekly.isObject() ? std::optional(weekly.toObject()) : std::nullopt));
        if (then)
            then(reply.json);
    });
}

} // namespace nv
