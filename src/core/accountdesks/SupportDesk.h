// The shared support desk: its reading of the legal-terms view (one read at a
// time, engines from version 36; the weekly sending schedule in the view goes
// to the weekly report desk, its complaint-form link stays here), the
// account's earlier complaints and who sells to the account (the seller, read
// while signed in; a sign-out forgets it and drops a reading under way).
// GUI thread only.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/account/NVComplaintReceipt.h"
#include "core/account/NVSeller.h"
#include "core/settings/NVWeeklyEmail.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace nv {

class SupportDesk : public QObject {
    Q_OBJECT
public:
    using LegalView = QJsonObject;
    using FollowUp = std::function<void(const std::optional<LegalView>&)>;

    struct Backend {
        std::function<std::optional<qint64>()> runningVersion;
        std::function<qint64()> installedVersion;
        std::function<ControlReply()> fetchLegal;
        std::function<ControlReply()> fetchComplaints;
        std::function<ControlReply()> fetchSeller;
        // Where the view's weekly schedule goes; the weekly report desk by default.
        std::function<void(const std::optional<NVWeeklySchedule>&)> took;
    };

    explicit SupportDesk(QObject* parent = nullptr);
    explicit SupportDesk(Backend backend, QObject* parent = nullptr);
    static SupportDesk& shared();

    static constexpr qint64 kLegalVersion = 36;

    bool fetchingLegal() const { return m_fetchingLegal; }
    // The running engine's version when it reported one, else the installed one.
    qint64 engineVersion() const;

    const QList<NVComplaintSummary>& complaints() const { return m_complaints; }
    // Loads the earlier complaints while signed in with an engine that keeps them; empties them otherwise.
    void refreshComplaints(bool linked);
    // The web complaint form: the legal view's link when it gave one, else the built-in form.
    QUrl complaintFallback() const;
    // The legal view's complaint form, once fetched.
    const std::optional<QUrl>& complaintFormURL() const { return m_complaintForm; }
    // The legal view's Data Protection Board and dark-pattern audit pages, once fetched.
    const std::optional<QUrl>& boardURL() const { return m_boardURL; }
    const std::optional<QUrl>& darkPatternURL() const { return m_darkPatternURL; }

    static QUrl builtInContactForm();

    const std::optional<NVSeller>& seller() const { return m_seller; }
    // Reads the seller while signed in (again with `force`, else only when none is
    // known); signed out it forgets the seller.
    void refreshSeller(bool linked, bool force);
    // The seller's support address when it gave one, else the built-in one.
    QString supportEmail() const;

    // A complaint form another screen wants shown (a complaint desk, kept by
    // whoever asked); the settings page opens it and clears it when its sheet goes.
    QObject* complaintRequest() const { return m_complaintRequest; }
    void setComplaintRequest(QObject* desk);

    // Returns at once; `then` (when given) gets the view, or nothing when the
    // engine is too old, a read already runs, or no view came.
    void refreshLegal(FollowUp then);

Q_SIGNALS:
    void changed();
    void complaintRequestChanged();

private:
    Backend m_backend;
    bool m_fetchingLegal = false;
    bool m_fetchingComplaints = false;
    QList<NVComplaintSummary> m_complaints;
    std::optional<QUrl> m_complaintForm;
    std::optional<QUrl> m_boardURL;
    std::optional<QUrl> m_darkPatternURL;
    QPointer<QObject> m_complaintRequest;
    std::optional<NVSeller> m_seller;
    bool m_fetchingSeller = false;
    qint64 m_sellerGeneration = 0;
};

} // namespace nv
