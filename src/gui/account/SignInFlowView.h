// The one view through which a person signs in, or creates an account, with
// a six-digit code sent by e-mail or text message: the step of its flow
// (identity, code, sign-up, under 18, device limit, done) with the step's
// head, body and foot, the error line and, while a request runs, the wait
// line. Two layouts: flat stacks everything in this widget; pinned keeps
// head and foot apart (`headPart`, `footPart`) for a fit sheet to hold still
// while this body scrolls. The `sheet` style adds the mascot, the sign-in
// title and a Cancel beside each main button; `onboarding` leaves them to the
// embedding screen. Return presses the main button and Escape the Cancel.
#pragma once

#include "core/accountdesks/SignInFlow.h"
#include "gui/design/NVTextStyle.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QTimer;

namespace nv {

class NVButton;
class NVField;
class NVMenuField;
class NVOTPField;
class NVRunsText;
class QuobiWait;

class SignInFlowView : public QWidget {
    Q_OBJECT
public:
    enum class Style { sheet, onboarding };
    using Step = SignInFlow::Step;

    static constexpr qreal kSpacing = 16, kHeadingGap = 8, kFieldColumn = 420, kButtonRow = 560, kButtonGap = 12;
    static constexpr qreal kNarrowButtons = 360, kArtHeight = 120, kSmallText = 12;
    static constexpr qreal kLinkGap = 12, kLinkRowGap = 4, kCountryGap = 4, kErrorGlyph = 12, kDoneGlyph = 14;
    static constexpr qreal kDeviceGap = 8, kFootGap = 12, kBirthGap = 12, kConsentGap = 8, kTesterGlyph = 12;
    static constexpr qreal kTesterLineGap = 2;
    static constexpr int kTickMs = 1000, kYears = 100;

    struct Options {
        Style style = Style::sheet;
        bool pinned = false;
        QString cancelTitle;
        std::function<void()> onFinish;
        std::function<void()> onCancel;
    };

    // Takes the flow as its child.
    SignInFlowView(SignInFlow* flow, Options options, QWidget* parent = nullptr);

    SignInFlow& flow() const { return *m_flow; }
    // For an embedder made after the view (a sheet that holds its parts).
    void setActions(std::function<void()> onFinish, std::function<void()> onCancel);
    Style style() const { return m_options.style; }
    bool pinned() const { return m_options.pinned; }
    // Pinned only: what a fit sheet places above and below this body.
    QWidget* headPart() const { return m_headPart; }
    QWidget* footPart() const { return m_footPart; }

    // The parts of the step on screen, for the embedder and tests.
    NVField* field() const { return m_field; }
    NVOTPField* codeField() const { return m_codeField; }
    NVButton* mainButton() const { return m_main; }
    NVButton* cancelButton() const { return m_cancel; }
    QuobiWait* waitLine() const { return m_wait; }
    // The error line's text; empty when it is hidden.
    QString errorText() const;
    QString titleText() const;

    static QString cancelText();
    // Return presses the main button, Escape the Cancel; while a request
    // runs both are swallowed. True when the key was taken. For a sheet
    // whose head and foot lie outside this widget.
    bool handleKey(QKeyEvent* event);

    // The height for the width it has: an entry's narrowest shape must not
    // make the scroll area around it think it needs more.
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void refresh();
    void tick();
    void focusFirst();
    void clearStep();
    void addHead(const QString& title, const QString& detail, bool picture, QWidget* lead = nullptr);
    QWidget* buttons(NVButton* main, const QString& cancel, std::function<void()> onCancel);
    NVButton* mainButton(const QString& title, bool enabled, std::function<void()> action);
    void setMain(const QString& title, bool ready);
    void placeMain(NVButton* main, bool withCancel, const QString& cancel = {}, std::function<void()> onCancel = {});
    NVRunsText* line(const QString& text, const NVTextStyle& style, QWidget* parent);

    void buildIdentity();
    void buildCode();
    void buildSignup();
    void buildUnder18();
    void buildDeviceLimit();
    void buildDone();
    void refreshIdentity();
    void refreshCode();
    void refreshSignup();
    QWidget* testerLine(QWidget* parent);
    void refreshDeviceLimit();

    SignInFlow* m_flow;
    Options m_options;
    std::optional<Step> m_built;
    QString m_announcedError;
    bool m_wasBusy = false;

    // Frame parts.
    QWidget* m_content = nullptr;  // flat: everything that is disabled while busy
    QWidget* m_head = nullptr;     // the step's head (pinned: inside m_headPart)
    QWidget* m_body = nullptr;     // the step's body
    QWidget* m_foot = nullptr;     // the step's foot
    QWidget* m_headPart = nullptr;
    QWidget* m_footPart = nullptr;
    QWidget* m_error = nullptr;
    NVRunsText* m_errorText = nullptr;
    QuobiWait* m_wait = nullptr;
    QTimer* m_ticker = nullptr;

    // Parts of the step on screen (cleared with it).
    NVRunsText* m_title = nullptr;
    NVButton* m_main = nullptr;
    NVButton* m_cancel = nullptr;
    NVField* m_field = nullptr;
    NVRunsText* m_noPhone = nullptr;
    QWidget* m_countryLine = nullptr;
    NVRunsText* m_country = nullptr;
    NVRunsText* m_switchHint = nullptr;
    NVButton* m_otherButton = nullptr;
    NVOTPField* m_codeField = nullptr;
    NVButton* m_resend = nullptr;
    NVButton* m_offer = nullptr;
    NVMenuField* m_month = nullptr;
    NVMenuField* m_year = nullptr;
    QCheckBox* m_agree = nullptr;
    QCheckBox* m_emails = nullptr;
    QCheckBox* m_tester = nullptr;
    QWidget* m_devices = nullptr;
};

} // namespace nv
