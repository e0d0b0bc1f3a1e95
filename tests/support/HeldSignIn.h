// A sign-in backend the test answers: the n-th send or check waits until the
// test opens its gate, and what each carried is recorded.
#pragma once

#include "core/accountdesks/SignInFlow.h"

#include <QMutex>
#include <QSemaphore>

#include <array>
#include <atomic>
#include <memory>

namespace nv::test {

// A backend the test answers: the n-th send or check waits for its own gate.
struct HeldSignIn {
    struct Calls {
        // One gate for each call, so a backend takes at most four sends and four checks. A gate
        // opened early keeps its permit, and the call then passes without waiting.
        std::array<QSemaphore, 4> gates;
        std::atomic<int> next{0};
        void open(int n) { gates[size_t(n)].release(); }
    };
    // Shared with the backend's closures, so a call still waiting at its gate keeps these alive.
    std::shared_ptr<Calls> sends = std::make_shared<Calls>();
    std::shared_ptr<Calls> checks = std::make_shared<Calls>();
    std::shared_ptr<QMutex> lock = std::make_shared<QMutex>();
    std::shared_ptr<QList<std::pair<OTPChannel, QString>>> sent = std::make_shared<QList<std::pair<OTPChannel, QString>>>();
    // The sign-up answers each check carried.
    std::shared_ptr<QList<std::optional<SignupAnswers>>> answers = std::make_shared<QList<std::optional<SignupAnswers>>>();
    // Both reply lists are copied by backend(), so fill them before calling it; later additions
    // don't reach that backend.
    QList<AccountResult<OTPChallenge>> sendReplies;
    QList<VerifyOutcome> checkReplies;
    NVLayoutFlagSet flags;
    WalletAvailability::Kind availability = WalletAvailability::Kind::SignedOut;
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    int signIns = 0;

    SignInFlow::Backend backend()
    {
        SignInFlow::Backend b;
        b.sendCode = [calls = sends, lock = lock, sent = sent, replies = sendReplies](OTPChannel c, const QString& to) {
            // Sends and checks are numbered separately from 0, and the number picks both gate and
            // reply: the second send waits for sends->open(1) and answers with sendReplies[1].
            const int n = calls->next++;
            {
                // Recorded before the wait, so a test can see what was sent while the call is
                // held. The lock is dropped first, or sentCount() would block until the gate
                // opened.
                QMutexLocker l(lock.get());
                *sent << std::pair{c, to};
            }
            calls->gates[size_t(n)].acquire();
            // A send beyond the scripted replies is refused.
            return replies.value(n, refused());
        };
        b.verifyCode = [calls = checks, lock = lock, answers = answers, replies = checkReplies](
                           const QString&, const QString&, const std::optional<SignupAnswers>& signup,
                           const std::optional<QString>&) {
            const int n = calls->next++;
            {
                QMutexLocker l(lock.get());
                *answers << signup;
            }
            calls->gates[size_t(n)].acquire();
            // A check beyond the scripted replies gives a default-made outcome.
            return replies.value(n);
        };
        // From here on the closures read this object live, so a test can change flags,
        // availability or now midway, but the object must outlive the backend.
        b.flags = [this] { return flags; };
        b.availability = [this] { return WalletAvailability{availability, std::nullopt}; };
        b.signedIn = [this](const AccountUser&) { ++signIns; };
        b.now = [this] { return now; };
        return b;
    }
    int sentCount()
    {
        QMutexLocker l(lock.get());
        return int(sent->size());
    }
    static AccountResult<OTPChallenge> code(QString id, double resendAfter = 30, std::optional<NVOTPFallback> fb = {})
    {
        return AccountResult<OTPChallenge>(OTPChallenge{std::move(id), resendAfter, 600, std::nullopt, fb});
    }
    static AccountResult<OTPChallenge> refused(QString other = {})
    {
        AccountError e{QStringLiteral("bad_number"), QStringLiteral("No."), {}, {}, {}, {}};
        if (!other.isEmpty())
            e.otherChannel = other;
        return err(e);
    }
};


} // namespace nv::test
