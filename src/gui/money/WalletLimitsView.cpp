#include "gui/money/WalletLimitsView.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPressable.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiCard.h"
#include "gui/kit/QuobiText.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;
constexpr qreal kLeastScale = 0.7, kBorder = 1.5;

// One amount on offer: filled with the accent while it is the limit in force.
class LimitChoice : public NVPressable {
public:
    LimitChoice(const LimitsData::Choice& choice, const QString& rowTitle, QWidget* parent)
        : NVPressable(parent), m_choice(choice)
    {
        setText(choice.text);
        setAccessibleName(rowTitle + QStringLiteral(", ") + choice.text);
        setCheckable(true);
        setChecked(choice.selected);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(int(WalletLimitsView::kChoiceHeight));
        setCursor(Qt::PointingHandCursor);
        new NVFocusRing(this, {std::nullopt, 2, WalletLimitsView::kChoiceRadius});
    }

    QSize sizeHint() const override { return {int(WalletLimitsView::kChoiceHeight * 1.5), int(WalletLimitsView::kChoiceHeight)}; }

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
        const QRectF r = QRectF(rect()).adjusted(0, isDown() ? 1 : 0, 0, 0);
        const qreal radius = WalletLimitsView::kChoiceRadius;
        NVSurface::fill(p, r, radius, env.resolve(m_choice.selected ? c.accent : c.surface2));
        if (!m_choice.selected)
            NVSurface::insideBorder(p, r, radius, env.resolve(c.line), kBorder);
        // One line, shrinking to fit down to 70 % of its size.
        QFont font = T::buttonSm.macSetting(env.textSize, env.script).font();
        const qreal room = r.width() - 12;
        const qreal natural = QFontMetricsF(font).horizontalAdvance(m_choice.text);
        if (natural > room && natural > 0)
            font.setPointSizeF(font.pointSizeF() * std::max(kLeastScale, room / natural));
        p.setFont(font);
        p.setPen(env.resolve(m_choice.selected ? c.onAccent : c.ink));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, m_choice.text);
    }

private:
    LimitsData::Choice m_choice;
};

} // namespace

WalletLimitsView::WalletLimitsView(const LimitsData& data, bool showsTitle, const QString& status, bool busy,
                                   std::function<void(WalletLimitsDesk::Kind, qint64)> onChoose, QWidget* parent)
    : QWidget(parent), m_onChoose(std::move(onChoose))
{
    setObjectName(QStringLiteral("nv.limits"));
    setAccessibleName(data.title);
    auto* column = nvVStack(8, {}, this);
    if (showsTitle) {
        auto* title = new QuobiText(data.title, T::section, &QuobiColors::ink, this);
        title->setHeading(true);
        column->addWidget(title);
    }
    auto* card = quobiWrappingCard(16, this);
    card->content()->setSpacing(16);
    card->content()->addWidget(row(data.day, WalletLimitsDesk::Kind::day, busy));
    card->content()->addWidget(row(data.month, WalletLimitsDesk::Kind::month, busy));
    card->content()->addWidget(new QuobiText(data.note, T::small, &QuobiColors::ink2, card));
    if (!status.isEmpty()) {
        auto* line = new QuobiText(status, T::label, &QuobiColors::accentInk, card);
        line->setObjectName(QStringLiteral("nv.limits.status"));
        card->content()->addWidget(line);
    }
    column->addWidget(card);
}

QWidget* WalletLimitsView::row(const LimitsData::Row& row, WalletLimitsDesk::Kind kind, bool busy)
{
    const QString name = kind == WalletLimitsDesk::Kind::day ? QStringLiteral("day") : QStringLiteral("month");
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("nv.limits.") + name);
    auto* stack = nvVStack(8, {}, box);
    auto* head = new QWidget(box);
    auto* headLine = nvHStack(6, {}, head);
    headLine->addWidget(new QuobiText(row.title, T::row, &QuobiColors::ink, head), 1);
    auto* current = new QuobiText(row.current, T::price, &QuobiColors::ink, head);
    current->setWraps(false);
    current->setObjectName(QStringLiteral("nv.limits.current"));
    headLine->addWidget(current, 0, Qt::AlignVCenter);
    head->setAccessibleName(row.title + QStringLiteral(", ") + row.current);
    stack->addWidget(head);
    if (!row.choices.isEmpty()) {
        auto* choices = new QWidget(box);
        auto* line = nvHStack(8, {}, choices);
        for (const LimitsData::Choice& choice : row.choices) {
            auto* button = new LimitChoice(choice, row.title, choices);
            button->setObjectName(QStringLiteral("nv.limits.%1.%2").arg(name).arg(choice.minor));
            button->setEnabled(!busy);
            connect(button, &QAbstractButton::clicked, this, [this, kind, minor = choice.minor] {
                if (m_onChoose)
                    m_onChoose(kind, minor);
            });
            line->addWidget(button, 1);
        }
        stack->addWidget(choices);
    }
    if (row.pending) {
        auto* pending = new QuobiText(*row.pending, T::label, &QuobiColors::goldInk, box);
        pending->setObjectName(QStringLiteral("nv.limits.pending"));
        stack->addWidget(pending);
    }
    return box;
}

} // namespace nv
