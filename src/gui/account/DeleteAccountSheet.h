// The sheet that deletes the signed-in account: it explains what deleting
// does (with the pre-deletion check's notice and the wallet line), sends a
// fresh code to the phone or e-mail the person types, deletes the account
// with that code, signs this computer out at once and confirms. Everything it
// holds lives only while it is open.
#pragma once

#include "core/account/EngineAccount.h"
#include "core/account/NVSignInChannels.h"
#include "gui/kit/NVFitSheet.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <optional>

class QTimer;

namespace nv {

class AccountErrorLine;
class DeletionCheckDesk;
class GuardState;
class NVButton;
class NVField;
class NVOTPField;
class NVRunsText;
class QuobiWait;

class DeleteAccountSheet : public NVFitSheet {
    Q_OBJECT
public:
    enum class Step { explain, code, done };

    struct Backend {
        std::function<AccountResult<OTPChallenge>(OTPChannel, const QString&)> sendDeletionCode =
            Engine::sendDeletionCode;
        std::function<AccountResult<std::optional<QDateTime>>(const QString&, const QString&)> deleteAccount =
            Engine::deleteAccount;
    };

    static constexpr qreal kWidth = 600, kPadding = 32, kSpacing = 16, kFieldWidth = 420, kPairMin = 360;

    explicit DeleteAccountSheet(GuardState& state, QWidget* parent = nullptr);
    DeleteAccountSheet(GuardState& state, Backend backend, DeletionCheckDesk* deletion, QWidget* parent = nullptr);

    Step step() const { return m_step; }
    bool busy() const { return m_busy; }
    QString error() const;
    NVField* field() const { return m_who; }
    NVOTPField* codeField() const { return m_code; }
    NVButton* keepButton() const { return m_keep; }
    NVButton* goButton() const { return m_go; }
    NVButton* resendButton() const { return m_resend; }
    NVButton* doneButton() const { return m_doneButton; }
    DeletionCheckDesk& deletion() const { return *m_deletion; }

    void sendCode();
    void deleteAccount();

    // The completion date: "EEEE d MMMM yyyy", in Hindi with Latin digits, else in British English.
    static QString byDate(const QDateTime& date, const QString& language);
    // An address (with "@") or a number in the region's dialling plan; else the error key.
    static Result<NVSignInChannels::Destination, QString> destination(const QString& typed, const QString& region);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    DeleteAccountSheet(Parts parts, GuardState& state, Backend backend, DeletionCheckDesk* deletion, QWidget* parent);
    void render();
    void renderNotice();
    void renderResend();
    QString noticeLanguage() const;

    GuardState& m_state;
    Backend m_backend;
    DeletionCheckDesk* m_deletion;
    Step m_step = Step::explain;
    QString m_region;
    QString m_sentTo;
    std::optional<OTPChallenge> m_challenge;
    QDateTime m_sentAt;
    bool m_busy = false;
    std::optional<QDateTime> m_completesBy;

    NVRunsText* m_title;
    QWidget* m_explain;
    QWidget* m_notice;
    NVField* m_who;
    QWidget* m_codeStep;
    NVRunsText* m_sentLine;
    NVOTPField* m_code;
    NVButton* m_resend;
    NVRunsText* m_doneText;
    QWidget* m_body;
    QuobiWait* m_sendWait;
    QuobiWait* m_saveWait;
    AccountErrorLine* m_error;
    QWidget* m_pair;
    NVButton* m_keep;
    NVButton* m_go;
    NVButton* m_doneButton;
    QTimer* m_tick;
};

} // namespace nv
