/*
 * Shows the pass lengths and passes the chosen one on as a spend. Data runs one way: a pick or a
 * change signal leads to redraw(), which builds a model through currentModel() and refills the
 * frame if that model differs from the one drawn. Clicks never alter the widgets' content
 * directly; they set m_picked and redraw. The desk, router and state are references and must
 * outlive the sheet.
 */
#include "gui/focus/PassSheet.h"

#include "core/base/Clock.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/V3SpendFlow.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusSheetFrame.h"
#include "gui/focus/FocusText.h"
#include "gui/focus/PassOptionRow.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Card.h"
#include "gui/kit/V3Theme.h"

#include <QScopeGuard>
#include <QVBoxLayout>

namespace nv {

PassSheet::PassSheet(FocusDesk& desk, FocusRouter& router, const GuardState& state, std::function<void()> onClose,
                     QWidget* parent)
    : QDialog(parent), m_desk(desk), m_router(router), m_state(state), m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("nv.pass.sheet"));
    nvRoot(this);
    auto* outer = nvVStack(0, {}, this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    m_frame = new FocusSheetFrame(kWidth, this);
    outer->addWidget(m_frame);
    connect(&m_desk, &FocusDesk::changed, this, &PassSheet::redraw);
    connect(&m_state, &GuardState::changed, this, &PassSheet::redraw);
    redraw();
}

void PassSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The constructor has already drawn what the desk held; news from this refresh arrives through
    // the desk's changed signal and redraw().
    m_desk.refresh(true, false);
}

std::optional<PassSheetModel> PassSheet::currentModel() const
{
    // Without a price list there is nothing to dereference, and the empty result is what makes
    // redraw() show the wait.
    if (!m_desk.pricing())
        return std::nullopt;
    return PassSheetModel(V3Words{v3Lang(this)}, *m_desk.pricing(), m_desk.scroll(), m_desk.limits(), m_picked,
                          Clock::now(), QTimeZone::systemTimeZone(), m_state.focusUntil());
}

// The id is copied into m_picked before redraw() replaces the rows and the model it may have come
// from.
void PassSheet::pick(const QString& id)
{
    m_picked = id;
    redraw();
}

void PassSheet::continueWithPick()
{
    if (!m_model)
        return;
    // Takes the pick from the drawn model, not from m_picked, so the spend follows what the model
    // settled on. With no pick that matches an option nothing is sent.
    const std::optional<PassSheetModel::Option> option = m_model->option(m_model->picked);
    if (!option)
        return;
    m_router.setSheet(FocusSheet::passNotice(std::make_shared<V3SpendFlow>(V3SpendFlow::Kind::pass(option->minutes))));
}

void PassSheet::redraw()
{
    const std::optional<PassSheetModel> model = currentModel();
    // m_drawn forces the first drawing: while prices are missing, the new model and m_model are
    // both empty and would compare equal, leaving the sheet without its wait.
    if (m_drawn && model == m_model)
        return;
    m_drawn = true;
    m_model = model;
    // The buttons and rows of the last drawing are forgotten before the column is renewed. In the
    // waiting state they stay null and empty, so callers of the accessors must allow for that.
    m_continue = nullptr;
    m_notNow = nullptr;
    m_rows.clear();
    QVBoxLayout* column = m_frame->renew();
    QWidget* body = m_frame->body();
    // A guard, so that the frame is settled after the early return for the wait as well as at the
    // end.
    const auto settled = qScopeGuard([this] { m_frame->settle(); });
    const QString lang = v3Lang(this);

    if (!m_model) {
        QuobiWaitOptions options;
        options.language = lang;
        options.onRetry = [this] {
            // The prices are expired first, so that the refresh after it does not count them as
            // recent.
            m_desk.expirePricing();
            m_desk.refresh(true, false);
        };
        column->addWidget(new QuobiWait(QuobiLocale::text(QStringLiteral("wallet.x.loading"), {}, lang), options, body));
        setWindowTitle(V3Words{lang}.t(QStringLiteral("pass.sheetTitle")));
        return;
    }
    const PassSheetModel& m = *m_model;
    setWindowTitle(m.title);
    setAccessibleName(m.title);

    auto* head = nvHStack(12);
    head->addWidget(new V3Art(QStringLiteral("card_04_short_video"), 52, body), 0, Qt::AlignVCenter);
    auto* titles = nvVStack(2);
    auto* title = new FocusText(m.title, QuobiTokens::Typography::sheetTitle, std::nullopt, true, body);
    title->setObjectName(QStringLiteral("nv.pass.title"));
    NVAccessible::markHeading(title);
    titles->addWidget(title);
    titles->addWidget(new FocusText(m.sub, QuobiTokens::Typography::small, &QuobiColors::ink2, true, body));
    head->addLayout(titles, 1);
    column->addLayout(head);

    // A closed line takes the place of both the lengths and the note; the rules and the buttons
    // below are drawn either way.
    if (m.closedLine) {
        auto* card = new V3Card(std::nullopt, body);
        card->setObjectName(QStringLiteral("nv.pass.closed"));
        card->content()->addWidget(new FocusText(*m.closedLine, QuobiTokens::Typography::row, std::nullopt, true, card));
        column->addWidget(card);
    } else {
        auto* options = nvVStack(8);
        for (const PassSheetModel::Option& o : m.options) {
            auto* row = new PassOptionRow(o, m.picked == o.id, body);
            // The id is captured by value, because the option belongs to m_model, which the
            // click's own redraw() may replace.
            connect(row, &QAbstractButton::clicked, this, [this, id = o.id] { pick(id); });
            options->addWidget(row);
            m_rows << row;
        }
        column->addLayout(options);
        if (m.note) {
            auto* note = new FocusText(*m.note, QuobiTokens::Typography::small, &QuobiColors::badInk, true, body);
            note->setObjectName(QStringLiteral("nv.pass.note"));
            column->addWidget(note);
        }
    }
    auto* rules = nvVStack(8);
    for (const QString& r : m.rules)
        rules->addWidget(new FocusText(r, QuobiTokens::Typography::small, &QuobiColors::ink2, true, body));
    column->addLayout(rules);

    auto* buttons = nvHStack(12);
    m_notNow = new V3Button(m.notNowTitle, V3ButtonKind::ghost, true, true, body);
    m_notNow->setObjectName(QStringLiteral("nv.pass.notNow"));
    connect(m_notNow, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    m_continue = new V3Button(m.continueTitle, V3ButtonKind::gold, true, true, body);
    m_continue->setObjectName(QStringLiteral("nv.pass.continue"));
    m_continue->setEnabled(m.canContinue);
    connect(m_continue, &QAbstractButton::clicked, this, &PassSheet::continueWithPick);
    // Equal stretch gives both buttons the same share of the row, whatever their labels.
    buttons->addWidget(m_notNow, 1);
    buttons->addWidget(m_continue, 1);
    column->addLayout(buttons);
}

} // namespace nv
