/*
 * Builds the streak and story faces from a `StreakPageModel` and paints the button tile that can
 * carry them. `streakFace` returns a bare layout for any holder, while `StreakTileButton::story`
 * returns a finished button. The spoken names are put together separately, since a face spreads
 * its text over several widgets. The tile paints its background and chevron itself and lets the
 * mouse pass through the widgets placed on it.
 */
#include "gui/mascot/StreakTiles.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVBaselineRow.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/QuobiText.h"
#include "gui/mascot/SceneInkText.h"
#include "gui/mascot/SceneLayers.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/mascot/SceneWordsText.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace nv {

namespace {

constexpr Color kNightViolet = Color::quobiHex(0xC9C2FF);

// A tile's line in a short column breaks between words, never inside one.
template <typename Text>
Text* whole(Text* text)
{
    // Returns the pointer it was given, so a new text can be wrapped on the spot; the template
    // serves both text classes used here.
    text->setKeepsWords(true);
    return text;
}

ScenePicture* tilePicture(const QString& name, int side, QWidget* parent)
{
    auto* pic = new ScenePicture(name, ScenePicture::ContentMode::fit, parent);
    pic->setFixedSize(side, side);
    return pic;
}

} // namespace

// The widgets belong to `parent` at once, but the returned layout has no owner until the caller
// installs it. `parent` should be the widget that will hold the layout.
QBoxLayout* StreakTiles::streakFace(const StreakPageModel& model, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(tilePicture(QStringLiteral("prop_05_golden_feather_streak"), 52, parent));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // "11" and "days free" on one baseline.
    auto* top = new NVBaselineRow(6);
    auto* number = new QuobiText(QString::number(model.streak), QuobiTokens::Typography::numberLg, &QuobiColors::ink, parent);
    number->setObjectName(QStringLiteral("days"));
    number->setWraps(false);
    top->addText(number);
    top->addText(whole(new SceneWordsText(model.daysFree, QuobiTokens::Typography::section, &QuobiColors::ink, parent)),
                 1);
    texts->addLayout(top);
    auto* best = whole(new SceneWordsText(model.bestLine, QuobiTokens::Typography::small, &QuobiColors::ink2, parent));
    best->setObjectName(QStringLiteral("best"));
    texts->addWidget(best);
    // The stretch gives the texts the width left beside the fixed 52 point feather.
    row->addLayout(texts, 1);
    return row;
}

QString StreakTiles::streakName(const StreakPageModel& model)
{
    // A streak of 11 with the words "days free" reads "11 days free. " followed by the best line.
    return QString::number(model.streak) + QLatin1Char(' ') + QuobiVoice::say(model.daysFree) + QStringLiteral(". ")
           + QuobiVoice::say(model.bestLine);
}

QString StreakTiles::storyName(const StreakPageModel& model)
{
    return QuobiVoice::say(model.storyTitle) + QStringLiteral(". ") + QuobiVoice::say(model.storyCount);
}

// Makes an empty tile: it sets no layout or accessible name, so a caller using it directly adds
// both, as `story` does.
StreakTileButton::StreakTileButton(Face face, QWidget* parent) : NVPressable(parent), m_face(face)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(kMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    new NVFocusRing(this, {std::nullopt, 2, kRadius});
}

StreakTileButton* StreakTileButton::story(const StreakPageModel& model, QWidget* parent)
{
    auto* tile = new StreakTileButton(Face::night, parent);
    tile->setAccessibleName(StreakTiles::storyName(model));
    auto* row = new QHBoxLayout(tile);
    // The right margin of 40 keeps the texts clear of the painted chevron, which no layout knows
    // about. On a tile 200 wide they end at 160 and the chevron spans 168 to 184.
    row->setContentsMargins(16, 16, 16 + 24, 16);
    row->setSpacing(12);
    row->addWidget(tilePicture(QStringLiteral("quobi_22_back_view_horizon"), 60, tile));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // These inks are fixed colours, unlike the colour roles in `streakFace`, because the night
    // card behind them is not drawn from the colour set's surface.
    texts->addWidget(whole(new SceneInkText(model.storyTitle, QuobiTokens::Typography::section, QuobiTokens::Fixed::white, tile)));
    texts->addWidget(whole(new SceneInkText(model.storyCount, QuobiTokens::Typography::small, kNightViolet, tile)));
    row->addLayout(texts, 1);
    return tile;
}

// Runs as each direct child arrives, so widgets added later are covered too. The attribute also
// covers a child's own children, and the cast passes over layouts, which are not widgets.
void StreakTileButton::childEvent(QChildEvent* event)
{
    // The whole tile takes the click, whatever lies on it.
    if (event->added())
        if (auto* w = qobject_cast<QWidget*>(event->child()))
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
    NVPressable::childEvent(event);
}

void StreakTileButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a point in from the edges, the one point outline falls within the widget instead of
    // being cut in half by its border.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, kRadius, kRadius);
    // The night face gets no outline; `paintNight` receives the same rounded shape that the other
    // face fills and strokes.
    if (m_face == Face::night) {
        SceneLayers::paintNight(p, shape, r);
    } else {
        p.fillPath(shape, env.resolve(env.quobiColors.surface));
        p.setPen(QPen(env.resolve(env.quobiColors.line), 1));
        p.drawPath(shape);
    }
    NVSymbols::paint(p, QStringLiteral("chevron.right"), QRectF(width() - 32, height() / 2.0 - 8, 16, 16),
                     m_face == Face::night ? env.resolve(kNightViolet) : env.resolve(env.quobiColors.ink2));
}

} // namespace nv
