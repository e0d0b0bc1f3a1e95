/*
 * Each public constructor first has a pinned flow view built, then hands it to the private
 * constructor, because the base sheet takes the view's head and foot parts as arguments. Finish
 * and cancel are wired only after that, since both call back into the sheet. Keys go to the view
 * first and reach the base sheet only when the view declines them.
 */
#include "gui/account/SignInSheet.h"

#include "gui/account/SignInFlowView.h"
#include "gui/kit/NVRoleInk.h"

#include <QKeyEvent>

namespace nv {

namespace {
SignInFlowView* pinnedFlow(SignInFlow::Backend backend, const std::optional<SignInResume>& resume = std::nullopt)
{
    auto* flow = new SignInFlow(std::move(backend));
    // Done before the view is made, so its constructor is handed a flow that has already taken up
    // the paused sign-in.
    if (resume)
        flow->resume(*resume);
    SignInFlowView::Options options;
    options.style = SignInFlowView::Style::sheet;
    options.pinned = true;
    return new SignInFlowView(flow, options);
}
} // namespace

SignInSheet::SignInSheet(GuardState* state, QWidget* parent)
    : SignInSheet(SignInFlow::Backend::live(state), parent)
{
}

SignInSheet::SignInSheet(SignInFlow::Backend backend, QWidget* parent)
    : SignInSheet(pinnedFlow(std::move(backend)), parent)
{
}

SignInSheet::SignInSheet(SignInFlow::Backend backend, const SignInResume& resume, QWidget* parent)
    : SignInSheet(pinnedFlow(std::move(backend), resume), parent)
{
}

SignInSheet::SignInSheet(SignInFlowView* view, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, view->headPart(), view, view->footPart(), parent), m_view(view)
{
    setObjectName(QStringLiteral("nv.signin.sheet"));
    nvFill(this, NVRoleKey::canvas);
    view->setActions([this] { accept(); }, [this] { reject(); });
    setAccessibleName(view->titleText());
    // The root's fonts and text size change every part's height.
    refit();
}

SignInSheet* SignInSheet::present(GuardState* state, QWidget* window)
{
    auto* sheet = new SignInSheet(state, window);
    // The returned pointer is good only until the sheet closes, so a caller that keeps it needs a
    // guarded pointer.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

void SignInSheet::showEvent(QShowEvent* event)
{
    NVFitSheet::showEvent(event);
    refit();
}

void SignInSheet::keyPressEvent(QKeyEvent* event)
{
    if (!m_view->handleKey(event))
        NVFitSheet::keyPressEvent(event);
}

} // namespace nv
