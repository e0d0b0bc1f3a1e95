// Stateful replies of the stand-in for the small account desks: the account's
// invitation code ("referrals"), the check before deletion ("delete-check"),
// product e-mails ("product-emails"), the legal-terms view ("legal") and the
// diagnostics action ("status", "set", "report"). Diagnostics needs engine
// version 32 and the legal view 36; older engines answer "unknown_op".
//
// Tests reach the state through the setters and can make any of these ops
// refuse with a code and a message. One lock guards everything, since the
// server answers on its own thread.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QMutex>

namespace nv::sim {

class DeskEngine {
public:
    // Installs its handlers on `sim`, which must outlive it.
    explicit DeskEngine(EngineSim& sim);
    // Its handlers point here, so the stand-in stops serving before this goes.
    ~DeskEngine();

    // The members of the "referrals" answer besides "ok".
    void setReferral(const QJsonObject& members);
    // The "wallet_seconds" of the deletion check; undefined leaves it out.
    void setWalletSeconds(const QJsonValue& seconds);
    void setProductEmails(bool optIn);
    bool productEmails() const;
    // The members of the diagnostics state ("enabled", "optin", "channel", ...).
    void setDiagnostics(const QJsonObject& state);
    QJsonObject diagnostics() const;
    void setReportChecks(const QJsonArray& checks);
    // The members of the legal-terms view besides "ok".
    void setLegal(const QJsonObject& view);
    QJsonObject legal() const;

    // `action`/`op` answers ok false with this code (and message) until cleared.
    void refuse(const QString& action, const QString& op, const QString& code, const QString& message = {});
    void clearRefusals();

private:
    void install();
    std::optional<Answer> refusal(const QString& action, const QString& op) const; // with the lock held

    EngineSim& m_sim;
    mutable QMutex m_lock;
    QJsonObject m_referral;
    QJsonValue m_walletSeconds;
    bool m_productEmails = true;
    QJsonObject m_diagnostics;
    QJsonArray m_checks;
    QJsonObject m_legal;
    Refusals m_refusals;
};

} // namespace nv::sim
