/*
 * Builds the section once, in the constructor, from the page data; nothing here updates it
 * afterwards, so changed data needs a new widget. The heading row always comes first, and then the
 * data picks one of two paths: a note at most when top-ups are off, or else the bonus, the cards
 * and the small lines. Each card is a tap button around a painted face. Its click carries a
 * request made while the card was built to the callback stored in m_onTopup, and what happens next
 * is up to the owner.
 */
#include "gui/money/WalletRechargeSection.h"

#include "core/l10n/NVText.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiCard.h"
#include "gui/kit/QuobiChip.h"
#include "gui/kit/QuobiPicture.h"
#include "gui/kit/QuobiSectionTitle.h"
#include "gui/kit/QuobiTapButton.h"
#include "gui/kit/QuobiText.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;

// The bonus line on its soft capsule.
class BonusCapsule : public QWidget {
public:
    BonusCapsule(const QString& text, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("nv.wallet.firstBonus"));
        auto* line = nvHStack(6, {10, 4, 10, 4}, this);
        line->addWidget(new QuobiArt(QStringLiteral("fx_06_sparkle"), 18, 18, false, this), 0, Qt::AlignVCenter);
        auto* words = new QuobiText(text, T::label, &QuobiColors::okInk, this);
        line->addWidget(words, 0, Qt::AlignVCenter);
        // Maximum width stops the capsule growing past its words; stretched over the column, the
        // painted ground would be a full-width bar.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        // Half the height as radius gives fully round ends at any text size: a capsule 26 high
        // gets a radius of 13. The colour is resolved at each paint, so it follows the environment
        // in force then.
        NVSurface::fill(p, QRectF(rect()), height() / 2.0, env.resolve(env.quobiColors.softBlue));
    }
};

QuobiTextStyle capNowStyle()
{
    // Works on a copy, so the shared small style keeps its own weight for the other lines.
    QuobiTextStyle style = T::small;
    style.weight = 900;
    return style;
}

} // namespace

WalletRechargeSection::WalletRechargeSection(const WalletPageData& data,
                                             std::function<void(const RechargeRequest&)> onTopup, QWidget* parent)
    : QWidget(parent), m_onTopup(std::move(onTopup))
{
    setObjectName(QStringLiteral("nv.wallet.recharge"));
    const QString heading = nv::tr(QStringLiteral("wallet.recharge"));
    setAccessibleName(heading);
    auto* column = nvVStack(12, {}, this);

    auto* head = new QWidget(this);
    auto* headLine = nvHStack(6, {}, head);
    auto* title = new QuobiSectionTitle(heading, head);
    title->setContentsMargins(0, 6, 0, 0);
    // The title takes all the spare width, which pushes the chip, when there is one, to the far
    // edge.
    headLine->addWidget(title, 1, Qt::AlignBottom);
    if (data.priceChip)
        headLine->addWidget(new QuobiChip(*data.priceChip, QuobiChipKind::plain, head), 0, Qt::AlignBottom);
    column->addWidget(head);

    // Both ways out of this branch return, so no bonus, card or tax line is built when top-ups are
    // off. Without a noCheckout text the section is just its heading row.
    if (!data.canTopUp) {
        if (!data.noCheckout)
            return;
        auto* note = quobiWrappingCard(16, this);
        note->setObjectName(QStringLiteral("nv.wallet.noCheckout"));
        auto* row = new QWidget(note);
        auto* line = nvHStack(12, {}, row);
        line->addWidget(new QuobiPicture(QStringLiteral("prop_10_gold_coin"), 44, std::nullopt, row), 0, Qt::AlignVCenter);
        line->addWidget(new QuobiText(*data.noCheckout, T::row, &QuobiColors::ink, row), 1);
        note->content()->addWidget(row);
        column->addWidget(note);
        return;
    }
    if (data.firstBonus)
        column->addWidget(new BonusCapsule(*data.firstBonus, this), 0, Qt::AlignHCenter);
    auto* cards = new QWidget(this);
    auto* cardRow = nvHStack(12, {}, cards);
    // Every card gets the same stretch of 1, so three cards share the row equally. An empty list
    // leaves an empty row widget in the column.
    for (const TopupCardData& c : data.topups)
        cardRow->addWidget(card(c, data), 1);
    column->addWidget(cards);

    auto* under = new QWidget(this);
    auto* lines = nvVStack(2, {}, under);
    if (data.plusTax)
        lines->addWidget(new QuobiText(data.taxLine, T::small, &QuobiColors::ink2, under));
    // The separator is added only when there is a cap line: "A" and "B" give "A · B", while an
    // empty cap line gives plain "B" with no leading dot.
    const QString capAndPay = data.capLine.isEmpty() ? data.payVia : data.capLine + QStringLiteral(" · ") + data.payVia;
    lines->addWidget(new QuobiText(capAndPay, T::small, &QuobiColors::ink2, under));
    if (data.capNow) {
        auto* now = new QuobiText(*data.capNow, capNowStyle(), &QuobiColors::badInk, under);
        now->setObjectName(QStringLiteral("nv.wallet.capNow"));
        lines->addWidget(now);
    }
    column->addWidget(under);
}

// Stacks the picture and the texts on a card face, then wraps that face in the button that is
// returned. The face is made without a parent because the button it goes into does not exist yet.
QWidget* WalletRechargeSection::card(const TopupCardData& c, const WalletPageData& data)
{
    auto* face = quobiWrappingCard(12);
    auto* inner = new QWidget(face);
    inner->setMinimumHeight(int(kCardMinHeight));
    auto* stack = nvVStack(4, {}, inner);
    // This stretch and its twin after the last text centre the content vertically when the card is
    // taller than it needs, as under the minimum height of 116.
    stack->addStretch(1);
    stack->addWidget(new QuobiPicture(QStringLiteral("prop_10_gold_coin"), 40, std::nullopt, inner), 0, Qt::AlignHCenter);
    // Adds one text line to the stack and returns it so the caller can name it. It captures by
    // reference, which holds because it is only called within this function.
    const auto centred = [&](const QString& text, const QuobiTextStyle& style, QuobiColors::Field ink) {
        auto* t = new QuobiText(text, style, ink, inner);
        // One line that shrinks before it is cut: three cards share a narrow column.
        t->setShrinks(kMinTextScale);
        t->setCentered(true);
        // Expanding gives the line the card's full width to centre in and to measure its shrinking
        // against; the vertical policy is kept as the text set it.
        t->setSizePolicy(QSizePolicy::Expanding, t->sizePolicy().verticalPolicy());
        stack->addWidget(t);
        return t;
    };
    centred(c.amount, T::numberLg, &QuobiColors::accentInk)->setObjectName(QStringLiteral("nv.wallet.topupAmount"));
    if (c.taxShort)
        centred(*c.taxShort, T::small, &QuobiColors::ink2);
    centred(c.add, T::label, &QuobiColors::ink2)->setObjectName(QStringLiteral("nv.wallet.topupAdd"));
    stack->addStretch(1);
    face->content()->addWidget(inner);
    // Only the look changes here, to 45 percent opacity; the press itself is blocked by setEnabled
    // below, so both must follow c.enabled. The face takes ownership of the effect.
    if (!c.enabled) {
        auto* dim = new QGraphicsOpacityEffect(face);
        dim->setOpacity(kDimmed);
        face->setGraphicsEffect(dim);
    }
    auto* button = new QuobiTapButton(face, 22, this);
    button->setSinks(true);
    button->setObjectName(QStringLiteral("nv.wallet.topup.") + c.item);
    button->setAccessibleName(c.accessibleName);
    // A disabled card tells a screen reader the cap message, if there is one; an enabled card has
    // an empty description.
    button->setAccessibleDescription(c.enabled ? QString() : data.capNow.value_or(QString()));
    button->setEnabled(c.enabled);
    // The request is copied into the handler because c refers to the caller's data, which may be
    // gone by the time of a click. The check matters since calling an empty std::function throws.
    connect(button, &QAbstractButton::clicked, this, [this, request = RechargeRequest{c.item, c.minor}] {
        if (m_onTopup)
            m_onTopup(request);
    });
    return button;
}

} // namespace nv
