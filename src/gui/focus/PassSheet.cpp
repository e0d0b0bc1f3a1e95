#include "gui/focus/PassSheet.h"

#include "core/base/Clock.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/V3SpendFlow.h"
#include "core/l10n/QuobiLocale.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/focus/PassOptionRow.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Card.h"
#include "gui/kit/V3SheetFrame.h"
#include "gui/kit/V3Theme.h"

#include <QScopeGuard>
#include <QVBoxLayout>

namespace nv {

PassSheet::PassSheet(FocusDesk& desk, FocusRouter& router, std::function<void()> onClose, QWidget* parent)
    : QDialog(parent), m_desk(desk), m_router(router), m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("nv.pass.sheet"));
    auto* outer = nvVStack(0, {}, this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    m_frame = new V3SheetFrame(kWidth, this);
    outer->addWidget(m_frame);
    connect(&m_desk, &FocusDesk::changed, this, &PassSheet::redraw);
    redraw();
}

void PassSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_desk.refresh(true, false);
}

std::optional<PassSheetModel> PassSheet::currentModel() const
{
    if (!m_desk.pricing())
        return std::nullopt;
    return PassSheetModel(V3Words{v3Lang(this)}, *m_desk.pricing(), m_desk.scroll(), m_desk.limits(), m_picked,
                          Clock::now(), QTimeZone::systemTimeZone());
}

void PassSheet::pick(const QString& id)
{
    m_picked = id;
    redraw();
}

void PassSheet::continueWithPick()
{
    if (!m_model)
        return;
    const std::optional<PassSheetModel::Option> option = m_model->option(m_model->picked);
    if (!option)
        return;
    m_router.setSheet(FocusSheet::passNotice(std::make_shared<V3SpendFlow>(V3SpendFlow::Kind::pass(option->minutes))));
}

void PassSheet::redraw()
{
    const std::optional<PassSheetModel> model = currentModel();
    if (m_drawn && model == m_model)
        return;
    m_drawn = true;
    m_model = model;
    // The keyboard stays where it was across a redraw.
    const QWidget* had = focusWidget();
    const QString focused = had && isAncestorOf(had) ? had->objectName() : QString();

    nvRetire(m_body);
    m_continue = nullptr;
    m_notNow = nullptr;
    m_rows.clear();
    m_body = new QWidget(m_frame);
    auto* column = nvVStack(12, {}, m_body);
    m_frame->content()->addWidget(m_body);
    // Shown once built: a part added to a shown sheet would show only later.
    const auto shown = qScopeGuard([this] { m_body->show(); });
    const QString lang = v3Lang(this);

    if (!m_model) {
        QuobiWaitOptions options;
        options.language = lang;
        options.onRetry = [this] {
            m_desk.expirePricing();
            m_desk.refresh(true, false);
        };
        column->addWidget(new QuobiWait(QuobiLocale::text(QStringLiteral("wallet.x.loading"), {}, lang), options, m_body));
        setWindowTitle(V3Words{lang}.t(QStringLiteral("pass.sheetTitle")));
        return;
    }
    const PassSheetModel& m = *m_model;
    setWindowTitle(m.title);
    setAccessibleName(m.title);

    auto* head = nvHStack(12);
    head->addWidget(new V3Art(QStringLiteral("card_04_short_video"), 52, m_body), 0, Qt::AlignVCenter);
    auto* titles = nvVStack(2);
    auto* title = new FocusText(m.title, QuobiTokens::Typography::sheetTitle, std::nullopt, true, m_body);
    title->setAccessibleDescription(QStringLiteral("heading"));
    titles->addWidget(title);
    titles->addWidget(new FocusText(m.sub, QuobiTokens::Typography::small, &QuobiColors::ink2, true, m_body));
    head->addLayout(titles, 1);
    column->addLayout(head);

    if (m.closedLine) {
        auto* card = new V3Card(std::nullopt, m_body);
        card->setObjectName(QStringLiteral("nv.pass.closed"));
        card->content()->addWidget(new FocusText(*m.closedLine, QuobiTokens::Typography::row, std::nullopt, true, card));
        column->addWidget(card);
    } else {
        auto* options = nvVStack(8);
        for (const PassSheetModel::Option& o : m.options) {
            auto* row = new PassOptionRow(o, m.picked == o.id, m_body);
            connect(row, &QAbstractButton::clicked, this, [this, id = o.id] { pick(id); });
            options->addWidget(row);
            m_rows << row;
        }
        column->addLayout(options);
        if (m.note) {
            auto* note = new FocusText(*m.note, QuobiTokens::Typography::small, &QuobiColors::badInk, true, m_body);
            note->setObjectName(QStringLiteral("nv.pass.note"));
            column->addWidget(note);
        }
    }
    auto* rules = nvVStack(8);
    for (const QString& r : m.rules)
        rules->addWidget(new FocusText(r, QuobiTokens::Typography::small, &QuobiColors::ink2, true, m_body));
    column->addLayout(rules);

    auto* buttons = nvHStack(12);
    m_notNow = new V3Button(m.notNowTitle, V3ButtonKind::ghost, true, true, m_body);
    m_notNow->setObjectName(QStringLiteral("nv.pass.notNow"));
    connect(m_notNow, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    m_continue = new V3Button(m.continueTitle, V3ButtonKind::gold, true, true, m_body);
    m_continue->setObjectName(QStringLiteral("nv.pass.continue"));
    m_continue->setEnabled(m.canContinue);
    connect(m_continue, &QAbstractButton::clicked, this, &PassSheet::continueWithPick);
    buttons->addWidget(m_notNow, 1);
    buttons->addWidget(m_continue, 1);
    column->addLayout(buttons);

    if (!focused.isEmpty()) {
        if (auto* again = m_body->findChild<QWidget*>(focused); again && again->isEnabled())
            again->setFocus(Qt::TabFocusReason);
    }
}

} // namespace nv
