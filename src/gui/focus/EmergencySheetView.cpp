/*
 * Shows a model built from the guard state and the desk, and carries out one answer to it. A
 * change signal from either leads to redraw(), which compares the new model with the drawn one and
 * rebuilds the body only if they differ. Button clicks and reject() meet in choose(), where the
 * linked account decides between reporting the answer and acting without a report. m_answered
 * guards against a second answer, and m_entered tells redraw() whether the art should animate or
 * stand still. The dialog does not hide itself: leaving is up to the onClose callback.
 */
#include "gui/focus/EmergencySheetView.h"

#include "core/focus/FocusDesk.h"
#include "core/kit/V3Language.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/EmergencyArt.h"
#include "gui/focus/FocusSheetFrame.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Grid.h"
#include "gui/kit/V3Theme.h"

#include <QHideEvent>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace nv {

// The state, desk and router are kept as references and have to outlive the sheet.
EmergencySheetView::EmergencySheetView(GuardState& state, FocusDesk& desk, FocusRouter& router,
                                       std::function<void()> onClose, QWidget* parent)
    : QDialog(parent), m_state(state), m_desk(desk), m_router(router), m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("nv.emergency.sheet"));
    nvRoot(this);
    auto* outer = nvVStack(0, {}, this);
    // Ties the dialog's size to its content, so it grows and shrinks with each redraw and cannot
    // be resized by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    m_frame = new FocusSheetFrame(kWidth, this);
    outer->addWidget(m_frame);
    connect(&m_desk, &FocusDesk::changed, this, &EmergencySheetView::redraw);
    connect(&m_state, &GuardState::changed, this, &EmergencySheetView::redraw);
    redraw();
}

void EmergencySheetView::send(const QString& event, const std::optional<QString>& choice,
                              const std::optional<QString>& buttonText, const QString& lang)
{
    m_desk.promptEvent(event, choice, buttonText, lang);
}

void EmergencySheetView::close()
{
    if (m_onClose)
        m_onClose();
}

void EmergencySheetView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_entered = true;
    // Only a linked account reports the showing, and a sheet that already has its answer reports
    // nothing more.
    if (!m_answered && m_state.account().linked)
        send(QStringLiteral("sheet_shown"), std::nullopt, std::nullopt, V3Language::resolveNow());
}

void EmergencySheetView::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // A spontaneous hide, such as minimising, keeps the flag. This fits EmergencyArt, which plays
    // no entrance on a spontaneous show either.
    if (!event->spontaneous())
        m_entered = false;
}

// Does not call QDialog::reject(), so Escape takes the same path as any other answer and the
// dialog stays until onClose deals with it.
void EmergencySheetView::reject()
{
    choose(std::nullopt);
}

void EmergencySheetView::choose(const std::optional<Button>& button)
{
    if (m_answered)
        return;
    // Set before anything is sent or called, so a second click or an Escape caused by these calls
    // finds the sheet answered.
    m_answered = true;
    const bool topup = button && button->key.startsWith(EmergencySheetModel::kTopupPrefix);
    if (m_state.account().linked) {
        if (!button) {
            send(QStringLiteral("sheet_choice"), QStringLiteral("closed"), std::nullopt, V3Language::resolveNow());
            close();
            return;
        }
        // Only the reminder answer sends its label along; the other buttons are told by their key
        // alone.
        const std::optional<QString> text =
            button->key == EmergencySheetModel::kRemindKey ? std::optional<QString>(button->label) : std::nullopt;
        send(QStringLiteral("sheet_choice"), button->key, text, v3Lang(this));
        // Buttons over the cap are drawn disabled, so this concerns direct calls of choose(). The
        // choice is reported, but the sheet opens up again for another answer.
        if (topup && button->overCap) {
            m_answered = false;
            return;
        }
        // The offer list as it is now, not as the buttons were drawn from.
        if (const auto offer = topup ? EmergencySheetModel::offer(button->key, m_desk.prompt().sheet.offers) : std::nullopt) {
            // This path returns without calling close(). If the item has left the offer list
            // meanwhile, there is nothing to top up and the sheet closes as for a not-now answer.
            m_router.recharge(offer->item);
            return;
        }
        close();
        return;
    }
    // Signed out, nothing is sent. A top-up stores its item, if still on offer, for after the
    // sign-in; the sheet closes and the sign-in is asked for even when the item is gone. Other
    // answers just close.
    if (topup) {
        if (button->overCap) {
            m_answered = false;
            return;
        }
        if (const auto offer = EmergencySheetModel::offer(button->key, m_desk.prompt().sheet.offers))
            m_desk.setTopupAfterSignIn(offer->item);
        close();
        AppRouter::shared().setWantsTodaySignIn(true);
        return;
    }
    close();
}

// Gives no model until the desk has pricing; redraw() then leaves the frame's body empty.
std::optional<EmergencySheetModel> EmergencySheetView::currentModel() const
{
    if (!m_desk.pricing())
        return std::nullopt;
    const std::optional<WalletInfo> wallet = m_state.moneyWallet();
    const std::optional<qint64> balance = wallet ? std::optional<qint64>(wallet->balanceMinor) : std::nullopt;
    qint64 cap = 0;
    if (wallet) {
        const std::optional<PricingInfo> pricing = m_state.moneyPricing();
        // The wallet's own cap wins if positive, then the one from pricing, then 0. A wallet cap
        // of 0 with a pricing cap of 50000 gives 50000; without a wallet the cap stays 0 and the
        // balance unset.
        cap = wallet->balanceCapMinor > 0 ? wallet->balanceCapMinor : pricing ? pricing->balanceCapMinor : 0;
    }
    return EmergencySheetModel(V3Words{v3Lang(this)}, m_desk.prompt(), *m_desk.pricing(), balance, cap);
}

void EmergencySheetView::redraw()
{
    const std::optional<EmergencySheetModel> model = currentModel();
    // m_drawn is needed because the first model may be empty, just like the initial m_model;
    // comparing alone would skip the first drawing.
    if (m_drawn && model == m_model)
        return;
    m_drawn = true;
    m_model = model;
    // The art and the buttons belong to the former body, so the pointers are cleared before the
    // frame is renewed. They also stay empty when there is no model to draw.
    m_art = nullptr;
    m_buttons.clear();
    QVBoxLayout* column = m_frame->renew();
    QWidget* body = m_frame->body();
    // Runs settle() on every way out, including the early return for a missing model.
    const auto settled = qScopeGuard([this] { m_frame->settle(); });
    if (!m_model)
        return;
    const EmergencySheetModel& m = *m_model;
    setWindowTitle(m.title);
    setAccessibleName(m.title);
    const auto centred = [&](const QString& text, const QuobiTextStyle& style, std::optional<QuobiColors::Field> ink) {
        return m_frame->addCentred(text, style, ink);
    };

    m_art = new EmergencyArt(body);
    // The art comes in once each time the sheet comes on screen.
    if (m_entered)
        m_art->rest();
    nvAdd(column, m_art, Qt::AlignHCenter);
    FocusText* title = centred(m.title, QuobiTokens::Typography::sheetTitle, std::nullopt);
    title->setObjectName(QStringLiteral("nv.emergency.title"));
    NVAccessible::markHeading(title);
    centred(m.text, QuobiTokens::Typography::body, &QuobiColors::ink2);

    auto* grid = new QWidget(body);
    // The first row of the model sets the number of columns, with 2 as the fallback when there are
    // no rows; the flat button list then fills the grid.
    const int columns = m.rows.isEmpty() ? 2 : int(m.rows.first().size());
    auto* cells = new V3Grid(columns, 10, true, grid);
    for (const Button& b : m.buttons) {
        auto* button = new V3Button(b.label, V3ButtonKind::ghost, true, true, grid);
        button->setObjectName(QStringLiteral("nv.emergency.") + b.key);
        button->setEnabled(!b.overCap);
        // The button is captured by value, since `b` refers into m_model, which a later redraw
        // replaces.
        connect(button, &QAbstractButton::clicked, this, [this, b] { choose(b); });
        cells->addWidget(button);
        m_buttons << button;
    }
    column->addWidget(grid);
    if (m.capLine)
        centred(*m.capLine, QuobiTokens::Typography::small, &QuobiColors::badInk)->setObjectName(QStringLiteral("nv.emergency.cap"));
    if (m.bonusLine)
        centred(*m.bonusLine, QuobiTokens::Typography::small, &QuobiColors::okInk);
    auto* foot = nvVStack(2);
    // The terms line is wrapped in an optional so both lines can share one loop; an absent device
    // line is skipped.
    for (const std::optional<QString>& line : {m.deviceLine, std::optional<QString>(m.termsLine)}) {
        if (!line)
            continue;
        auto* label = new FocusText(*line, QuobiTokens::Typography::small, &QuobiColors::ink2, true, body);
        label->setAlignment(Qt::AlignHCenter);
        foot->addWidget(label);
    }
    column->addLayout(foot);
}

} // namespace nv
