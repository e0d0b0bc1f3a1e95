/*
 * Keeps the invitation in memory and hands out the best one available. refresh() loads it through
 * the backend on a background task, and the result lands in m_info or m_issue; current() falls
 * back to the referral desk. m_generation ties an answer to the sign-in period it was asked in.
 */
#include "core/growth/InviteDesk.h"

#include "core/accountdesks/DeskKit.h"
#include "core/accountdesks/ReferralDesk.h"
#include "core/base/Async.h"
#include "core/growth/LiveGrowthBackend.h"
#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVText.h"
#include "platform/Clipboard.h"

namespace nv {

InviteDesk::InviteDesk(GrowthDeskParts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_backend(std::make_shared<LiveGrowthBackend>())
{
    if (!m_parts.testEdition)
        m_parts.testEdition = [] { return DemoTestBuild::testEdition(); };
    if (!m_parts.referrals)
        m_parts.referrals = &ReferralDesk::shared();
    connect(m_parts.referrals, &ReferralDesk::changed, this, &InviteDesk::changed);
}

InviteDesk& InviteDesk::shared()
{
    static InviteDesk* desk = new InviteDesk;
    return *desk;
}

bool InviteDesk::testEdition() const
{
    return m_parts.testEdition();
}

void InviteDesk::refresh(bool signedIn)
{
    if (testEdition())
        return;
    if (!signedIn) {
        // An answer still on its way now carries an older number and is dropped; m_loading is
        // cleared here because that callback will no longer do it.
        ++m_generation;
        m_info.reset();
        m_issue.reset();
        m_loading = false;
        Q_EMIT changed();
        return;
    }
    if (m_loading)
        return;
    m_loading = true;
    Q_EMIT changed();
    const qint64 asked = m_generation;
    // The task holds its own reference, so setBackend() can swap the backend during a request.
    std::shared_ptr<GrowthBackend> backend = m_backend;
    inBackground(
        this, [backend] { return backend->invites(); },
        [this, asked](const GrowthResult<NVInviteInfo>& result) {
            // Returns before touching m_loading, which may by now belong to a newer request.
            if (asked != m_generation)
                return; // signed out since
            m_loading = false;
            if (result.ok()) {
                m_info = result.value();
                m_issue.reset();
            } else {
                // m_info is kept, so after a failed reload current() still gives the earlier
                // invitation.
                m_issue = result.error();
            }
            Q_EMIT changed();
        });
}

std::optional<NVInviteInfo> InviteDesk::current() const
{
    if (testEdition())
        return std::nullopt;
    if (m_info)
        return m_info;
    if (const std::optional<NVReferral> referral = m_parts.referrals->current())
        return NVInviteInfo::fromReferral(*referral);
    return std::nullopt;
}

void InviteDesk::copyLink(const NVInviteInfo& info)
{
    // toEncoded() yields pure ASCII, so the Latin-1 conversion loses nothing.
    platform::Clipboard::shared().setPlainText(QString::fromLatin1(info.link.toEncoded()));
    DeskKit::toast(m_parts.toasts, true, nv::tr(QStringLiteral("growth.mac.invite.copied")),
                   nv::tr(QStringLiteral("growth.mac.invite.copiedText")));
}

} // namespace nv
