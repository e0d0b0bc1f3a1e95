// The one store behind the sheet that adds an e-mail address to the account
// or replaces it: it sends the address, takes the code sent there and, when
// the server asks, first proves the existing contact with codes sent to it.
// Each opening of the flow is numbered; an answer that arrives after the flow
// was closed or opened again belongs to an older opening and is dropped, so it
// can neither land in the new one nor clear its busy flag. GUI thread only;
// the engine calls run off it.
#pragma once

#include "core/account/EngineAccount.h"
#include "core/account/NVContactStep.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace nv {

class GuardState;

class AddEmailDesk : public QObject {
    Q_OBJECT
public:
    struct Request {
        QUuid id;
        std::optional<QString> reason;
        bool operator==(const Request&) const = default;
    };
    enum class Step { address, code, done, hasEmail, proof, proofCode };

    using Answer = AccountResult<NVContactStep>;
    struct Backend {
        std::function<Answer(const QString&)> addEmail;
        std::function<Answer(const QString&, const QString&, bool)> confirmContact;
        std::function<Answer(const QString&)> sendContactProof;
        std::function<QDateTime()> now;
        std::function<void(const QString&)> announce;
        // After a success: the account state and the weekly report hear of it.
        std::function<void(GuardState&, const NVContactStep::Done&)> added;
        int openDelayMs = 400;
    };
    static Backend liveBackend();

    static const QString kBadAddress;
    static const QString kNoCode;
    static const QString kHasEmail;

    explicit AddEmailDesk(Backend backend, QObject* parent = nullptr);
    static AddEmailDesk& shared();

    const std::optional<Request>& request() const { return m_request; }
    Step step() const { return m_step; }
    QString address() const { return m_address; }
    QString code() const { return m_code; }
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }
    QString sentTo() const { return m_sentTo; }
    QDateTime sentAt() const { return m_sentAt; }
    double resendAfter() const { return m_resendAfter; }
    std::optional<double> expiresIn() const { return m_expiresIn; }
    std::optional<QString> added() const { return m_added; }
    bool replaces() const { return m_replaces; }
    QString proofText() const { return m_proofText; }
    std::optional<QString> proofVerify() const { return m_proofVerify; }
    std::optional<QString> proofMasked() const { return m_proofMasked; }
    QString proofCount() const { return m_proofCount; }
    QString proofCode() const { return m_proofCode; }
    QString hasEmailText() const { return m_hasEmailText; }
    std::optional<QString> challenge() const { return m_challenge; }
    QStringList provedHere() const { return m_provedHere; }
    qint64 opening() const { return m_opening; }

    // The polite announcements of the flow's steps (the GUI's screen-reader voice).
    void setAnnouncer(std::function<void(const QString&)> announce) { m_backend.announce = std::move(announce); }

    void setAddress(const QString& text);
    void setCode(const QString& text);
    void setProofCode(const QString& text);

    void open(const std::optional<QString>& reason = std::nullopt);
    // Closing: no request, and the flow back at its start.
    void close();
    void reset();
    void send();
    void confirm(GuardState& state);
    void sendProof();
    void confirmProof();
    void back();

Q_SIGNALS:
    void changed();
    // Every time the desk sets an error line, even the same text again.
    void errorSet(const QString& text);

private:
    template <typename Work, typename Then>
    void call(Work work, Then then);
    void setError(const QString& text);
    void take(const Answer& answer, const QString& address);
    void toHasEmail(const QString& text);
    void askForProof(const NVContactStep::ProofNeeded& demand);
    void announce(const QString& text);

    Backend m_backend;
    std::optional<Request> m_request;
    Step m_step = Step::address;
    QString m_address, m_code;
    bool m_busy = false;
    QString m_error, m_sentTo;
    QDateTime m_sentAt;
    double m_resendAfter = 30;
    std::optional<double> m_expiresIn;
    std::optional<QString> m_added;
    bool m_replaces = false;
    QString m_proofText;
    std::optional<QString> m_proofVerify, m_proofMasked;
    QString m_proofCount, m_proofCode, m_hasEmailText;
    std::optional<QString> m_challenge, m_proofChallenge;
    QStringList m_provedHere;
    qint64 m_opening = 0;
};

} // namespace nv
