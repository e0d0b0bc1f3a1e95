/*
 * Puts a SignInFlowView in a modal dialog and turns the view's finish and cancel callbacks into
 * accept() and reject(). The view sits in a padded holder inside a scroll area, so a flow taller
 * than the sheet scrolls. Keys go to the view before the dialog sees them.
 */
#include "gui/onboarding/OnboardingSignInSheet.h"
#include "gui/kit/DeepSafeArea.h"
#include "gui/kit/NVFitSheet.h"

#include "gui/account/SignInFlowView.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVStack.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace nv {

qreal OnboardingSignInSheet::heightCap(std::optional<qreal> visible)
{
    // With a known height of 900 the cap is 780; at 550 the 430 left over is raised to 480. As the
    // cap never falls below kMinHeight, the clamp in the constructor gets its bounds in the right
    // order.
    return visible ? std::max(kMinCap, *visible - kScreenRoom) : kNoScreenCap;
}

OnboardingSignInSheet::OnboardingSignInSheet(SignInFlow::Backend backend, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("nv.setup.signIn"));
    setModal(true);
    nvFill(this, NVRoleKey::canvas);
    SignInFlowView::Options options;
    options.style = SignInFlowView::Style::sheet;
    options.onFinish = [this] { accept(); };
    options.onCancel = [this] { reject(); };
    m_view = new SignInFlowView(new SignInFlow(std::move(backend)), options);
    m_view->setAutoFillBackground(false);

    auto* scroll = new QScrollArea(this);
    auto* holder = new QWidget;
    nvVStack(0, {kPadding, kPadding, kPadding, kPadding}, holder)->addWidget(m_view);
    nvPlainScroll(scroll, holder, NVScrollFill::content);
    nvVStack(0, {}, this)->addWidget(scroll);

    const QScreen* screen = parent ? parent->screen() : nullptr;
    const std::optional<double> visible = DeepSafeArea::visibleHeight(screen);
    const qreal cap = heightCap(visible ? std::optional<qreal>(*visible) : std::nullopt);
    setFixedWidth(int(kWidth));
    setMinimumHeight(int(kMinHeight));
    setMaximumHeight(int(std::max(kMinHeight, cap)));
    resize(int(kWidth), int(std::clamp(kIdealHeight, kMinHeight, cap)));
    nvRoot(this);
    setAccessibleName(m_view->titleText());
    nvTitleSheetWindow(this);
}

void OnboardingSignInSheet::keyPressEvent(QKeyEvent* event)
{
    // What the view leaves unhandled reaches QDialog, where Escape rejects the sheet.
    if (!m_view->handleKey(event))
        QDialog::keyPressEvent(event);
}

} // namespace nv
