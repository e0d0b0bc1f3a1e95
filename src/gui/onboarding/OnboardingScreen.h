// The main window's content while the engine is not installed or the first
// run is under way: the step bar, the step on screen in a scrolling column
// whose width depends on the step, and a footer with the step's buttons. It
// follows the install flow while installing, lays the place list over the
// place step, and moves screen readers to each new step's heading. All flow
// state lives in the flow model; this keeps only whether the person said an
// administrator is here.
#pragma once

#include "core/account/WalletAvailability.h"
#include "core/onboarding/OnboardingModel.h"
#include "gui/onboarding/NoticeStep.h"
#include "gui/onboarding/OnboardingSignInSheet.h"
#include "gui/setup/NVPlacePickerOverlay.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVariantAnimation;

namespace nv {

class GuardState;
class InstallFlow;
class NVPlacePicker;
class NVPlacePickerOverlay;
class NVSetupStepBar;
class OnboardingFooter;

class OnboardingScreen : public QWidget {
    Q_OBJECT
public:
    using Screen = OnboardingModel::Screen;

    static constexpr qreal kSideRoom = 40, kNarrowCap = 560, kWideCap = 760, kPadTop = 20, kPadBottom = 24;
    static constexpr qreal kSlide = 16, kBarRoom = 28;
    static constexpr int kHeadingFocusMs = 350, kFinishMs = 800, kSlideMs = 320, kReducedMs = 150;
    static constexpr int kSignInDelayMs = 600;

    // Steps that other areas provide; each is made when its step comes on screen.
    struct Parts {
        // The diagnostics step; it may set what the final button hands on first.
        std::function<QWidget*(OnboardingScreen&)> diagnostics;
        // The recommended setup at the top of the notice.
        NoticeStep::Block recommended;
    };
    static Parts& parts();

    // What the screen asks of this machine; tests replace them.
    struct Checks {
        std::function<bool()> admin;
        std::function<bool()> translocated;
        std::function<bool()> accountFeatures;
        // The wallet's availability; by default the protection state's.
        std::function<WalletAvailability::Kind()> walletKind;
        // The returning person's sign-in; by default the engine's account operations.
        std::function<SignInFlow::Backend()> signIn;
    };
    static Checks& checks();
    static void resetChecks();

    OnboardingScreen(GuardState& state, InstallFlow& flow, OnboardingModel& model, QWidget* parent = nullptr);

    static qreal contentWidth(qreal available, Screen screen);
    // Place is step 1 of 2; notice and installing step 2; the others none.
    static std::optional<int> stepNumber(Screen screen);
    // Where a new step starts its slide: from the right, from the left going back, nowhere with reduced motion.
    static qreal insertOffset(bool backward, bool reducedMotion);

    OnboardingModel& model() const { return m_model; }
    InstallFlow& flow() const { return m_flow; }
    GuardState& state() const { return m_state; }
    bool adminHere() const { return m_adminHere; }
    void setAdminHere();
    bool isAdmin() const;
    bool translocated() const;
    bool accountFeatures() const;
    // The wallet's availability says an account can be used here: neither a
    // build without one nor an engine too old for it.
    bool accountPossible() const;
    bool testEdition() const;
    // What the diagnostics step hands on before the finish.
    void setBeforeFinish(std::function<void()> work) { m_beforeFinish = std::move(work); }
    void finishRun();
    void goBack();

    QWidget* stepWidget() const { return m_step; }
    OnboardingFooter* footer() const { return m_footer; }
    NVSetupStepBar* stepBar() const { return m_bar; }
    NVPlacePicker* picker() const;
    // The returning person's sign-in sheet while it is open.
    OnboardingSignInSheet* signInSheet() const { return m_signIn; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;

private:
    void showStep(bool animate);
    QWidget* makeStep();
    void fitWidth();
    void followModel();
    void followFlow();
    void showPicker();
    void openReturningSignInIfDue();
    void showSignIn();
    void keepFocusInside();

    GuardState& m_state;
    InstallFlow& m_flow;
    OnboardingModel& m_model;
    bool m_adminHere = false;
    Screen m_shown;
    InstallFlow::Phase::Kind m_phase;
    std::function<void()> m_beforeFinish;
    NVSetupStepBar* m_bar;
    QScrollArea* m_scroll;
    QWidget* m_holder;
    QPointer<QWidget> m_step;
    OnboardingFooter* m_footer = nullptr;
    QPointer<NVPlacePickerOverlay> m_pickerOverlay;
    QPointer<OnboardingSignInSheet> m_signIn;
    QVariantAnimation* m_slide = nullptr;
    bool m_refreshed = false;
    bool m_accountPossible = false;
};

} // namespace nv
