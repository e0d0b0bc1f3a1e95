// One sign-in, or sign-up, by one-time code: the step on screen, what the
// person typed and answered, the code that was sent and the replies of the
// two engine requests. Nothing is stored; a new flow starts from the
// identity step. GUI thread only; both requests run on the thread pool, and a
// reply that belongs to an older request is dropped by the `attempt`
// generation except a send that still finds the identity step and a
// sign-in that has not yet been shown as done.
#pragma once

#include "core/account/AccountUser.h"
#include "core/account/DeviceInfo.h"
#include "core/account/EngineAccount.h"
#include "core/account/LegalInfo.h"
#include "core/account/NVSignInChannels.h"
#include "core/account/OTPChallenge.h"
#include "core/account/OTPChannel.h"
#include "core/account/SignInResume.h"
#include "core/account/SignupAnswers.h"
#include "core/account/VerifyOutcome.h"
#include "core/account/WalletAvailability.h"
#include "core/design/NVLayoutFlags.h"
#include "core/kit/NVWaitStep.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace nv {

class GuardState;
class UpdateGateDesk;

class SignInFlow : public QObject {
    Q_OBJECT
public:
    enum class Step { identity, code, signup, under18, deviceLimit, done };

    static constexpr int kCodeLength = 6;
    static constexpr double kResendDefault = 30, kOfferDefault = 60;
    static constexpr int kOfferAfterFailures = 2;

    // What the flow asks of the world. The two requests block and run off
    // the GUI thread; the rest are read or told on it.
    struct Backend {
        std::function<AccountResult<OTPChallenge>(OTPChannel, const QString&)> sendCode;
        std::function<VerifyOutcome(const QString& challenge, const QString& code,
                                    const std::optional<SignupAnswers>&, const std::optional<QString>& replace)>
            verifyCode;
        // The server's layout flags, which may allow text-message codes.
        std::function<NVLayoutFlagSet()> flags;
        // Where those flags come from; a new gate redraws the flow.
        QPointer<UpdateGateDesk> gateDesk;
        std::function<WalletAvailability()> availability;
        // The protection state shows the account before the engine's file does.
        std::function<void(const AccountUser&)> signedIn;
        std::function<QDateTime()> now;

        // The engine's account operations; the given state hears of a sign-in
        // and says whether account features can run; the flags are the shared
        // update gate's unless another desk is given.
        static Backend live(GuardState* state, UpdateGateDesk* gateDesk = nullptr);
    };

    explicit SignInFlow(Backend backend, QObject* parent = nullptr);

    Step step() const { return m_step; }
    const QString& who() const { return m_who; }
    const QString& region() const { return m_region; }
    const QString& sentTo() const { return m_sentTo; }
    const std::optional<OTPChallenge>& challenge() const { return m_challenge; }
    const QDateTime& sentAt() const { return m_sentAt; }
    const QString& code() const { return m_code; }
    const std::optional<LegalInfo>& legal() const { return m_legal; }
    int birthMonth() const { return m_birthMonth; }
    int birthYear() const { return m_birthYear; }
    bool agreed() const { return m_agreed; }
    bool productEmails() const { return m_productEmails; }
    bool testerAgreed() const { return m_testerAgreed; }
    const std::optional<SignupAnswers>& signup() const { return m_signup; }
    const QList<DeviceInfo>& devices() const { return m_devices; }
    const std::optional<QString>& replaceID() const { return m_replaceID; }
    bool busy() const { return m_busy; }
    NVWaitStep waitStep() const { return m_waitStep; }
    int attempt() const { return m_attempt; }
    const QString& error() const { return m_error; }
    const QString& signedInAs() const { return m_signedInAs; }
    int failedTries() const { return m_failedTries; }
    const std::optional<OTPChannel>& sendFailedOther() const { return m_sendFailedOther; }
    const std::optional<OTPChannel>& switchedTo() const { return m_switchedTo; }

    // What the steps write.
    void setWho(const QString& who);
    void setRegion(const QString& region);
    // A sixth character typed on the code step checks the code at once.
    void setCode(const QString& code);
    void setBirthMonth(int month);
    void setBirthYear(int year);
    void setAgreed(bool agreed);
    void setProductEmails(bool on);
    void setTesterAgreed(bool agreed);
    void chooseDevice(const QString& id);

    // The actions.
    void send();
    void verify();
    void useOther(OTPChannel channel);
    // Back to the identity step with what was typed kept.
    void differentAddress();
    // The sign-up's way back: the code step, answers kept.
    void backToCode();
    // Without the terms' and privacy notice's versions no account is made:
    // the error line says so and the code is checked again to fetch them.
    void createAccount();
    // Continues a sign-in paused elsewhere at the step it needs.
    void resume(const SignInResume& paused);
    // The wait line's retry: the request in flight is given up and sent again.
    void retry();

    // Derived values.
    bool smsOffered() const;
    NVSignInChannels::Typed typed() const;
    OTPChannel currentChannel() const;
    // Whole seconds before Resend may be pressed (a part of a second counts).
    int resendLeft(const QDateTime& now) const;
    // The channel the code step offers now, if any.
    std::optional<OTPChannel> offeredChannel(const QDateTime& now) const;
    LegalInfo legalOrDefault() const;
    // The answers the create button needs are given.
    bool canCreate() const;
    // The test edition asks for the tester agreement at sign-up and keeps the
    // version it was made with in the shared tester desk.
    bool testEdition() const;
    // The tester agreement version accepted on this computer, when it is one.
    std::optional<QString> acceptedTesterVersion() const;
    // The version the sign-up's tester line asks about: the server's when it
    // names one, else the current one.
    QString testerAsked() const;
    // The accepted version already covers what the server asks: no box.
    bool testerCovered() const;
    // The tester agreement version that goes with the sign-up; none outside the test edition.
    std::optional<QString> testerVersion() const;
    // The server's version is newer than the one accepted on this computer.
    bool testerAgreementChanged(const QString& server) const;
    QString createTitle() const;
    // The device chosen to make room, while it is in the list.
    std::optional<DeviceInfo> chosenDevice() const;

Q_SIGNALS:
    void changed();

private:
    void forgetAnswers();
    void tookSend(int started, OTPChannel channel, const QString& to, const AccountResult<OTPChallenge>& result);
    void tookCheck(int started, const VerifyOutcome& outcome);
    QDateTime now() const;

    Backend m_backend;
    Step m_step = Step::identity;
    QString m_who;
    QString m_region;
    QString m_sentTo;
    std::optional<OTPChallenge> m_challenge;
    QDateTime m_sentAt;
    QString m_code;
    std::optional<LegalInfo> m_legal;
    int m_birthMonth = 0;
    int m_birthYear = 0;
    bool m_agreed = false;
    bool m_productEmails = false;
    bool m_testerAgreed = false;
    std::optional<SignupAnswers> m_signup;
    QList<DeviceInfo> m_devices;
    std::optional<QString> m_replaceID;
    bool m_busy = false;
    NVWaitStep m_waitStep = NVWaitStep::signInSend;
    int m_attempt = 0;
    QString m_error;
    QString m_signedInAs;
    int m_failedTries = 0;
    std::optional<OTPChannel> m_sendFailedOther;
    std::optional<OTPChannel> m_switchedTo;
};

} // namespace nv
