// The sign-in offered to a returning person during the first run: the flat
// sign-in flow in a scrolling sheet over the first-run window. Finishing,
// "Not now", the under-18 OK and closing the sheet all end the offer.
#pragma once

#include "core/accountdesks/SignInFlow.h"

#include <QDialog>

#include <optional>

namespace nv {

class SignInFlowView;

class OnboardingSignInSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 600, kPadding = 32, kMinHeight = 360, kIdealHeight = 460;
    static constexpr qreal kMinCap = 480, kScreenRoom = 120, kNoScreenCap = 680;

    OnboardingSignInSheet(SignInFlow::Backend backend, QWidget* parent = nullptr);

    SignInFlowView* flowView() const { return m_view; }

    // The tallest the sheet may be over a screen's visible height, if known.
    static qreal heightCap(std::optional<qreal> visible);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    SignInFlowView* m_view;
};

} // namespace nv
