/*
 * Builds the card's widgets once, without words, and fills them through setInputs, which the
 * constructor calls too, so the first showing and later updates take one path. A click hands the
 * row's kind and the amount in minor units to the callback and leaves the button as it was; the
 * fill moves when new data comes in. setInputs also carries the keyboard focus over a busy spell,
 * for which it has to see both the start and the end of that spell.
 */
#include "gui/money/WalletLimitsView.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVPressable.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiCard.h"
#include "gui/kit/QuobiText.h"

#include <QBoxLayout>
#include <QPainter>

#include <cmath>
#include <utility>

namespace nv {

namespace {
namespace T = QuobiTokens::Typography;
constexpr qreal kLeastScale = 0.7, kBorder = 1.5;
} // namespace

// One amount on offer: filled with the accent while it is the limit in force.
class LimitChoice : public NVPressable {
public:
    LimitChoice(const LimitsData::Choice& choice, const QString& rowTitle, QWidget* parent)
        : NVPressable(parent)
    {
        // Being checkable lets assistive technology read which amount is in force. setChoice sets
        // the checked state from the data.
        setCheckable(true);
        setChoice(choice, rowTitle);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(int(WalletLimitsView::kChoiceHeight));
        setCursor(Qt::PointingHandCursor);
        new NVFocusRing(this, {std::nullopt, 2, WalletLimitsView::kChoiceRadius});
    }

    QSize sizeHint() const override { return {int(WalletLimitsView::kChoiceHeight * 1.5), int(WalletLimitsView::kChoiceHeight)}; }
    qint64 minor() const { return m_choice.minor; }
    void setChoice(const LimitsData::Choice& choice, const QString& rowTitle)
    {
        m_choice = choice;
        setText(choice.text);
        // The amount alone could read the same in the day's row and the month's, so the row's
        // title comes first.
        setAccessibleName(rowTitle + QStringLiteral(", ") + choice.text);
        setChecked(choice.selected);
        update();
    }

protected:
    // A press is the choice; the button shows what is in force, not what was pressed.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        const QuobiColors& c = env.quobiColors;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        if (!isEnabled())
            p.setOpacity(0.5);
        // While pressed, the top edge moves down by 1 and the bottom stays, so the centred text
        // sinks by half of that.
        const QRectF r = QRectF(rect()).adjusted(0, isDown() ? 1 : 0, 0, 0);
        const qreal radius = WalletLimitsView::kChoiceRadius;
        NVSurface::fill(p, r, radius, env.resolve(m_choice.selected ? c.accent : c.surface2));
        if (!m_choice.selected)
            NVSurface::insideBorder(p, r, radius, env.resolve(c.line), kBorder);
        // One line, shrinking to fit down to 70 % of its size.
        QFont font = T::buttonSm.macSetting(env.textSize, env.script).font();
        // Leaves 6 free on either side. A button 92 wide has room for 80: a text 100 wide is drawn
        // at 0.8 of its size, while one 160 wide would need 0.5, stops at 0.7 and still runs past
        // the room at about 112.
        const qreal room = r.width() - 12;
        const qreal natural = QFontMetricsF(font).horizontalAdvance(m_choice.text);
        if (natural > room && natural > 0)
            font.setPointSizeF(font.pointSizeF() * std::max(kLeastScale, room / natural));
        p.setFont(font);
        p.setPen(env.resolve(m_choice.selected ? c.onAccent : c.ink));
        NVPaintedText::draw(p, r, Qt::AlignCenter | Qt::TextSingleLine, m_choice.text, this);
    }

private:
    LimitsData::Choice m_choice;
};

WalletLimitsView::WalletLimitsView(const LimitsData& data, bool showsTitle, const QString& status, bool busy,
                                   std::function<void(WalletLimitsDesk::Kind, qint64)> onChoose, QWidget* parent)
    : QWidget(parent), m_onChoose(std::move(onChoose))
{
    setObjectName(QStringLiteral("nv.limits"));
    auto* column = nvVStack(8, {}, this);
    // Without a title m_title stays null, which setInputs tests for.
    if (showsTitle) {
        m_title = new QuobiText(QString(), T::section, &QuobiColors::ink, this);
        m_title->setHeading(true);
        column->addWidget(m_title);
    }
    auto* card = quobiWrappingCard(16, this);
    card->content()->setSpacing(16);
    card->content()->addWidget(row(m_day, card));
    card->content()->addWidget(row(m_month, card));
    m_note = new QuobiText(QString(), T::small, &QuobiColors::ink2, card);
    card->content()->addWidget(m_note);
    m_status = new QuobiText(QString(), T::label, &QuobiColors::accentInk, card);
    m_status->setObjectName(QStringLiteral("nv.limits.status"));
    card->content()->addWidget(m_status);
    column->addWidget(card);
    // Comes last, since it writes into the widgets made above.
    setInputs(data, status, busy);
}

void WalletLimitsView::setInputs(const LimitsData& data, const QString& status, bool busy)
{
    // A disabled choice loses the keys to the next control for good: while
    // the change runs they wait there, and come back to the choice after it.
    const bool starts = busy && !m_busy, ends = !busy && m_busy;
    // What counts is the change of busy: a further call while it stays true neither saves nor
    // restores the focus, so the choice saved at the start outlives updates in between.
    m_busy = busy;
    QWidget* focused = window()->focusWidget();
    if (starts) {
        // Read before showRow disables the buttons, as Qt moves the focus away from a widget that
        // becomes disabled.
        m_keysBack = isAncestorOf(focused) ? focused : nullptr;
        m_keysByKeyboard = focused && NVFocusRing::keyboardFocus(focused);
    }
    setAccessibleName(data.title);
    if (m_title)
        m_title->setText(data.title);
    showRow(m_day, data.day, busy);
    showRow(m_month, data.month, busy);
    m_note->setText(data.note);
    m_status->setText(status);
    m_status->setVisible(!status.isEmpty());
    // The rows are disabled by now, so this is the widget Qt moved the focus to.
    if (starts && m_keysBack)
        m_keysWentTo = window()->focusWidget();
    // The focus goes back if the choice still exists, can be used and is on screen, and if the
    // focus is still where Qt put it. Someone who has moved on to another control meanwhile is
    // left there.
    if (ends && m_keysBack && m_keysBack->isEnabled() && m_keysBack->isVisible()
        && window()->focusWidget() == m_keysWentTo)
        m_keysBack->setFocus(m_keysByKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    if (ends)
        m_keysBack = m_keysWentTo = nullptr;
}

// Stores pointers to the new widgets in parts, which must live as long as the view because showRow
// fills them later. The choices' box starts without buttons.
QWidget* WalletLimitsView::row(RowParts& parts, QWidget* parent)
{
    const QString name = parts.kind == WalletLimitsDesk::Kind::day ? QStringLiteral("day") : QStringLiteral("month");
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("nv.limits.") + name);
    auto* stack = nvVStack(8, {}, box);
    parts.head = new QWidget(box);
    auto* headLine = nvHStack(6, {}, parts.head);
    parts.title = new QuobiText(QString(), T::row, &QuobiColors::ink, parts.head);
    headLine->addWidget(parts.title, 1);
    parts.current = new QuobiText(QString(), T::price, &QuobiColors::ink, parts.head);
    parts.current->setWraps(false);
    parts.current->setObjectName(QStringLiteral("nv.limits.current"));
    headLine->addWidget(parts.current, 0, Qt::AlignVCenter);
    stack->addWidget(parts.head);
    parts.choices = new QWidget(box);
    nvHStack(8, {}, parts.choices);
    stack->addWidget(parts.choices);
    parts.pending = new QuobiText(QString(), T::label, &QuobiColors::goldInk, box);
    parts.pending->setObjectName(QStringLiteral("nv.limits.pending"));
    stack->addWidget(parts.pending);
    return box;
}

void WalletLimitsView::showRow(RowParts& parts, const LimitsData::Row& row, bool busy)
{
    const QString name = parts.kind == WalletLimitsDesk::Kind::day ? QStringLiteral("day") : QStringLiteral("month");
    parts.title->setText(row.title);
    parts.current->setText(row.current);
    parts.head->setAccessibleName(row.title + QStringLiteral(", ") + row.current);
    QList<qint64> offered, shown;
    for (const LimitsData::Choice& choice : row.choices)
        offered << choice.minor;
    for (const LimitChoice* button : parts.buttons)
        shown << button->minor();
    // Amounts are compared in order: 1000, 2000 against 2000, 1000 makes new buttons, while a
    // change of text, title or selection alone is handled by the loop further down.
    if (offered != shown) {
        // Later, as a button may be the one whose press led here.
        for (LimitChoice* button : std::as_const(parts.buttons)) {
            button->hide();
            // The old button lives until the event loop runs; without its name, a search by name
            // finds the new one.
            button->setObjectName(QString());
            button->deleteLater();
        }
        parts.buttons.clear();
        for (const LimitsData::Choice& choice : row.choices) {
            auto* button = new LimitChoice(choice, row.title, parts.choices);
            button->setObjectName(QStringLiteral("nv.limits.%1.%2").arg(name).arg(choice.minor));
            // Kind and amount are captured by value, because the row's data belongs to the caller
            // and may be gone by the time of the click.
            connect(button, &QAbstractButton::clicked, this, [this, kind = parts.kind, minor = choice.minor] {
                if (m_onChoose)
                    m_onChoose(kind, minor);
            });
            // The cast reaches the addWidget that takes a stretch; equal stretches share the row's
            // width evenly.
            static_cast<QBoxLayout*>(parts.choices->layout())->addWidget(button, 1);
            parts.buttons << button;
        }
    }
    // Here the buttons and the choices have the same length and order, so one index serves both.
    // New buttons pass through as well, which is how they get their enabled state.
    for (qsizetype i = 0; i < parts.buttons.size(); ++i) {
        parts.buttons[i]->setChoice(row.choices[i], row.title);
        parts.buttons[i]->setEnabled(!busy);
    }
    parts.choices->setVisible(!row.choices.isEmpty());
    parts.pending->setText(row.pending.value_or(QString()));
    parts.pending->setVisible(row.pending.has_value());
}

} // namespace nv
