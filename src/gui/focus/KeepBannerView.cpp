/*
 * Turns the desk's prompt and the guard state into a model at each of their changes, and replaces
 * the banner only when the model differs. What the person does goes to the desk as prompt events,
 * and a top-up also to the router.
 */
#include "gui/focus/KeepBannerView.h"

#include "core/base/Clock.h"
#include "core/focus/FocusDesk.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/V3Language.h"
#include "core/protection/GuardState.h"
#include "gui/focus/KeepBannerContent.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Theme.h"

#include <QVBoxLayout>

namespace nv {

KeepBannerView::KeepBannerView(FocusDesk& desk, GuardState& state, FocusRouter& router, QWidget* parent)
    : QWidget(parent), m_desk(desk), m_state(state), m_router(router)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    nvVStack(0, {}, this);
    connect(&m_desk, &FocusDesk::changed, this, &KeepBannerView::redraw);
    connect(&m_state, &GuardState::changed, this, &KeepBannerView::redraw);
    redraw();
}

void KeepBannerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    reportShown();
}

void KeepBannerView::reportShown()
{
    // Either the model or the visibility can come last, so both showEvent and redraw call this.
    // The flag is never reset: a banner that goes and comes back in the same view is not reported
    // again.
    if (m_reported || !m_model || !isVisible())
        return;
    m_reported = true;
    m_desk.promptEvent(QStringLiteral("banner_shown"), std::nullopt, std::nullopt, V3Language::resolveNow());
}

void KeepBannerView::addTopUp()
{
    if (!m_model)
        return;
    m_desk.promptEvent(QStringLiteral("banner_tapped"), std::nullopt, std::nullopt, V3Language::resolveNow());
    m_router.recharge(m_model->item);
}

void KeepBannerView::hideBanner()
{
    if (!m_model)
        return;
    // The answer may well remove this view; the toast does not need it.
    NVToast toast;
    // The toast is filled now because the model may have changed by the time the answer comes.
    toast.glyph = NVStateGlyphKind::check;
    toast.text = m_model->toastHidden;
    FocusDesk* desk = &m_desk;
    m_desk.promptEvent(QStringLiteral("banner_hidden"), std::nullopt, std::nullopt, V3Language::resolveNow(),
                       [desk, toast](bool answered) {
                           if (answered && !desk->prompt().banner.show)
                               NVToastCenter::shared().show(toast);
                       });
}

void KeepBannerView::redraw()
{
    const std::optional<KeepBannerModel> model = KeepBannerModel::make(
        m_desk.prompt(), m_desk.pricing(), m_desk.deep(), m_state.focusUntil(), Clock::now(), V3Words{v3Lang(this)});
    // An empty model equals the initial one, so without m_drawn the first redraw would return here
    // and never hide the view.
    if (m_drawn && model == m_model)
        return;
    m_drawn = true;
    m_model = model;
    // Retired and not deleted outright, as this can run during a click on one of the banner's own
    // buttons.
    nvRetire(m_content);
    m_content = nullptr;
    if (m_model) {
        m_content = new KeepBannerContent(*m_model, [this] { addTopUp(); }, [this] { hideBanner(); }, this);
        layout()->addWidget(m_content);
        m_content->show(); // built whole before it shows
    }
    // Comes before the report, which tests isVisible.
    setVisible(m_model.has_value());
    reportShown();
}

} // namespace nv
