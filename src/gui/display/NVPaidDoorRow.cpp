/*
 * Lays out a coin tile, two lines of text and a chip in one row, and paints the rounded card and
 * its lip behind them. The constructor builds the children, which paint themselves; the row paints
 * only what lies beneath. Colours are looked up again in each paint from the view's settings.
 */
#include "gui/display/NVPaidDoorRow.h"

#include "core/l10n/NVText.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiChip.h"
#include "gui/kit/QuobiText.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;

// The coin on the skin's warning tint: translucent in the dark, opaque in the light.
class CoinTile : public QWidget {
public:
    explicit CoinTile(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("nv.paidDoor.coin"));
        setFixedSize(int(NVPaidDoorRow::kTile), int(NVPaidDoorRow::kTile));
        // The coin is centred by hand: (40 - 30) / 2 leaves 5 on each side.
        auto* art = new QuobiArt(QStringLiteral("prop_10_gold_coin"), NVPaidDoorRow::kCoin, NVPaidDoorRow::kCoin, false, this);
        art->setGeometry(int((NVPaidDoorRow::kTile - NVPaidDoorRow::kCoin) / 2),
                         int((NVPaidDoorRow::kTile - NVPaidDoorRow::kCoin) / 2), int(NVPaidDoorRow::kCoin),
                         int(NVPaidDoorRow::kCoin));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        const Color& tint = env.dark ? QuobiTokens::StatusDark::warnBg : QuobiTokens::StatusLight::warnBg;
        NVSurface::fill(p, QRectF(rect()), NVPaidDoorRow::kTileRadius, env.resolve(tint));
    }
};

} // namespace

NVPaidDoorRow::NVPaidDoorRow(const QString& title, const QString& line, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.paidDoor"));
    // The bottom margin is 12 + 3, so the content is centred on the card and not on the card plus
    // its lip.
    auto* row = nvHStack(kSpacing, {kSpacing, kSpacing, kSpacing, kSpacing + kLip}, this);
    m_tile = new CoinTile(this);
    row->addWidget(m_tile, 0, Qt::AlignVCenter);
    auto* words = new QWidget(this);
    auto* column = nvVStack(2, {}, words);
    column->addWidget(new QuobiText(title, T::doorTitle, &QuobiColors::ink, words));
    m_line = new QuobiText(line, T::small, &QuobiColors::ink2, words);
    column->addWidget(m_line);
    row->addWidget(words, 1, Qt::AlignVCenter);
    // Comes on top of the row's own spacing.
    row->addSpacing(int(kChipGap));
    m_chip = new QuobiChip(nv::tr(QStringLiteral("door.3.tag")), QuobiChipKind::plain, this);
    row->addWidget(m_chip, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void NVPaidDoorRow::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(0, 0, width(), height() - kLip);
    // The lip is the card's shape moved down by 3 and must be painted first; the card then covers
    // all but its lower edge.
    NVSurface::fill(p, card.translated(0, kLip), kRadius, env.resolve(c.line));
    NVSurface::fill(p, card, kRadius, env.resolve(c.surface));
    p.setPen(QPen(env.resolve(c.line), kBorder));
    p.setBrush(Qt::NoBrush);
    // Half of the 2 wide pen falls on each side of the path, so an inset of 1 keeps the stroke
    // inside the card, with the radius reduced to match.
    p.drawRoundedRect(card.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
}

} // namespace nv
