// The sign-in flow as a sheet over a window (the Today page and the settings
// open it): a fresh flow from the identity step each time, head and foot held
// still while the step scrolls, closed by Continue on the done step, by
// "Not now" or by the under-18 OK. The sign-in itself reaches the protection
// state through the flow; the presenter only sees the sheet finish.
#pragma once

#include "core/accountdesks/SignInFlow.h"
#include "gui/kit/NVFitSheet.h"

namespace nv {

class GuardState;
class SignInFlowView;

class SignInSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 600, kPadding = 32, kSpacing = 16;

    // A flow over the engine that tells `state` of a sign-in.
    explicit SignInSheet(GuardState* state, QWidget* parent = nullptr);
    SignInSheet(SignInFlow::Backend backend, QWidget* parent);
    // Continues a sign-in paused elsewhere at the step it needs.
    SignInSheet(SignInFlow::Backend backend, const SignInResume& resume, QWidget* parent);

    SignInFlowView* flowView() const { return m_view; }

    // Opens a sheet over `window` that deletes itself once closed.
    static SignInSheet* present(GuardState* state, QWidget* window);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    SignInSheet(SignInFlowView* view, QWidget* parent);
    SignInFlowView* m_view;
};

} // namespace nv
