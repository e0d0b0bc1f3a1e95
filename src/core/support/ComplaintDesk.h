// One complaint, from the form to its receipt. A new desk for every showing of
// the complaint sheet; the draft stays here after a failed send or a fallback
// to the web form, so what was written can still be copied. GUI thread only.
#pragma once

#include "core/account/NVComplaintDraft.h"
#include "core/account/NVComplaintReceipt.h"
#include "core/engine/ControlReply.h"

#include <QObject>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <variant>

namespace nv {

class ComplaintDesk : public QObject {
    Q_OBJECT
    // Read by the settings page, which names a requested form by it.
    Q_PROPERTY(QUuid id READ id CONSTANT)
public:
    static constexpr qint64 kComplaintVersion = 36;

    struct Writing {
        bool operator==(const Writing&) const = default;
    };
    struct Sending {
        bool operator==(const Sending&) const = default;
    };
    struct Sent {
        NVComplaintReceipt receipt;
        bool operator==(const Sent&) const = default;
    };
    using Stage = std::variant<Writing, Sending, Sent>;

    struct Setup {
        std::function<ControlReply(const QMap<QString, QString>& items)> send; // any thread
        std::function<qint64()> engineVersion;   // the support desk's by default
        std::function<QUrl()> fallback;          // the support desk's complaint form by default
        // The outside-link opener by default; `done` hears whether something opened it.
        std::function<void(const QUrl&, std::function<void(bool opened)> done)> openURL;
        std::function<void(const QString&)> announce;
    };

    explicit ComplaintDesk(Setup setup = {}, QObject* parent = nullptr);

    QUuid id() const { return m_id; }
    const NVComplaintDraft& draft() const { return m_draft; }
    void setDraft(const NVComplaintDraft& draft);
    const Stage& stage() const { return m_stage; }
    const std::optional<QString>& error() const { return m_error; }
    // The web form, once something on this computer opened it.
    const std::optional<QUrl>& formOpened() const { return m_formOpened; }

    void send(bool signedIn);
    void openForm(const QUrl& url);

    // Failure codes that mean the complaint could not reach the server at all.
    static bool goesToForm(const QString& code);
    // The items of the "complaint" op for a draft.
    static QMap<QString, QString> items(const NVComplaintDraft& draft, bool signedIn);
    // What the sheet and the announcement say once the web form opened instead.
    static QString formOpenedText();
    static void setAnnounce(std::function<void(const QString&)> announce);

Q_SIGNALS:
    void changed();

private:
    Setup m_setup;
    QUuid m_id = QUuid::createUuid();
    NVComplaintDraft m_draft;
    Stage m_stage = Writing{};
    std::optional<QString> m_error;
    std::optional<QUrl> m_formOpened;
};

} // namespace nv
