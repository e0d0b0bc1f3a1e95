// The focus page's own sign-in for Deep Focus, in place of its start
// button: an e-mail address, then the six-digit code sent to it. A code
// that needs one more step (creating the account, the device limit, under
// 18) pauses here and opens the sign-in sheet at that step. Only the answer
// of the newest request is applied: the wait's retry gives the form back
// while an older request still runs, and that one's late answer is dropped.
#pragma once

#include "core/account/SignInResume.h"
#include "core/accountdesks/SignInFlow.h"
#include "core/kit/V3Words.h"

#include "gui/kit/QuobiWait.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class FocusText;
class NVField;
class SignInSheet;
class V3Button;
class QuobiLink;

// What the card shows and what its actions take: a plain value.
struct DeepSignInModel {
    enum class Stage { email, code };
    V3Words w;
    Stage stage = Stage::email;
    QString email;
    QString code;

    // The trimmed address has a name, one at-sign and a top-level part of two or more.
    bool canSend() const;
    // Decimal digits only, as ASCII, at most six.
    static QString cleanCode(const QString& typed);

    bool operator==(const DeepSignInModel&) const = default;
};

class DeepSignInInline : public QWidget {
    Q_OBJECT
public:
    using Stage = DeepSignInModel::Stage;
    static constexpr int kCodeLength = 6;
    static constexpr qreal kPadding = 12, kRadius = 22, kSpacing = 8;

    // Opens the sheet that continues a paused sign-in; tests give their own.
    using ResumeSheet = std::function<QDialog*(const SignInResume& resume, QWidget* over)>;

    // `linked` says whether the protection state shows an account now.
    DeepSignInInline(SignInFlow::Backend backend, std::function<bool()> linked, std::function<void()> onSignedIn,
                     QWidget* parent = nullptr);

    void setWords(const V3Words& w);
    void setResumeSheet(ResumeSheet sheet) { m_resumeSheet = std::move(sheet); }

    DeepSignInModel model() const;
    Stage stage() const { return m_stage; }
    bool busy() const { return m_busy; }
    const std::optional<QString>& error() const { return m_error; }
    const std::optional<OTPChallenge>& challenge() const { return m_challenge; }
    const std::optional<SignInResume>& resume() const { return m_resume; }
    QDialog* resumeSheet() const { return m_sheet; }

    void setEmail(const QString& email);
    void setCode(const QString& typed);
    void send();
    void verify();
    void differentEmail();
    // The wait's retry: the form is given back; the request runs on.
    void retryWait();

    NVField* emailField() const { return m_emailField; }
    NVField* codeField() const { return m_codeField; }
    V3Button* mainButton() const { return m_main; }
    QuobiLink* differentLink() const { return m_different; }
    QuobiWait* waitLine() const { return m_wait; }
    FocusText* errorLine() const { return m_errorLine; }
    FocusText* line() const { return m_line; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void redraw();
    void tookSend(int started, const QString& to, const AccountResult<OTPChallenge>& result);
    void tookCheck(int started, const QString& who, const QString& code, const VerifyOutcome& outcome);
    void openResume();
    void resumeClosed(bool finished);

    SignInFlow::Backend m_backend;
    std::function<bool()> m_linked;
    std::function<void()> m_onSignedIn;
    ResumeSheet m_resumeSheet;
    V3Words m_w;
    Stage m_stage = Stage::email;
    QString m_email;
    QString m_code;
    std::optional<OTPChallenge> m_challenge;
    bool m_busy = false;
    int m_attempt = 0;
    std::optional<QString> m_error;
    std::optional<SignInResume> m_resume;
    QPointer<QDialog> m_sheet;

    FocusText* m_title = nullptr;
    FocusText* m_line = nullptr;
    NVField* m_emailField = nullptr;
    NVField* m_codeField = nullptr;
    V3Button* m_main = nullptr;
    QuobiLink* m_different = nullptr;
    FocusText* m_errorLine = nullptr;
    QPointer<QuobiWait> m_wait;
};

} // namespace nv
