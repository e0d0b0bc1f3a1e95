/*
 * Draws the week card top to bottom with one running y, in fixed 1080 × 1920 coordinates. Each
 * text goes through cardLayout(), which shrinks, wraps and if need be cuts it, and cardDraw()
 * paints the result and returns its height, by which paint() moves on. render() paints onto a
 * full-size image and paintEvent() onto the widget through a scaled painter, so the preview and
 * the exported picture share one drawing path. texts() builds its list from the same helpers as
 * paint(), so a change in the drawing order has to be made in both.
 */
#include "gui/growth/NVWeekCardView.h"

#include "core/l10n/NVText.h"
#include "core/todaydesks/NVHowDoing.h"
#include "gui/design/NVFonts.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>

const QString nv::NVWeekCardView::kPicture = QStringLiteral("quobi_28_back_to_freedom");

namespace nv {

namespace {

// The width each text may fill: 1080 - 2 * 96 = 888.
constexpr qreal kCardInner = NVWeekCardView::kWidth - 2 * NVWeekCardView::kSide;
constexpr qreal kCardPicture = 420, kCardPictureGap = 60, kCardStatGap = 48, kCardStatInner = 4, kCardSpacer = 40;

// One text's type: size in pixels, the most lines it may take, and the smallest share of the size
// it may shrink to. A minScale of 1 means it never shrinks and is cut at once when too long.
struct CardType {
    qreal size;
    int weight;
    qreal opacity;
    int lines;
    qreal minScale;
};

// The title may go from 64 down to 38 pixels (64 * 0.6, rounded), a big figure from 120 down to
// 60.
constexpr CardType kCardTitle{64, 700, 1, 2, 0.6}, kCardRange{40, 500, 0.7, 2, 1}, kCardBig{120, 800, 1, 1, 0.5},
    kCardLabel{40, 400, 0.85, 2, 0.6}, kCardJoin{40, 600, 1, 3, 0.6}, kCardBrand{32, 500, 0.6, 1, 1};

QString cardText(const QString& key, const NVWeekCardModel& m)
{
    return tr(key, inLanguage(m.language));
}

// The text laid out in the card's width at the largest size, down to the
// type's smallest, that fits its line limit; at the smallest the last line is cut.
struct CardBlock {
    QFont font;
    QStringList lines;
    qreal lineHeight = 0;
    qreal height() const { return lines.size() * lineHeight; }
};

CardBlock cardLayout(const QString& text, const CardType& type)
{
    CardBlock block;
    for (qreal scale = 1.0;; scale -= 0.02) {
        // True when the next step would fall below minScale, which ends the loop even if the text
        // still does not fit. The 1e-9 absorbs the rounding error of repeated subtraction, so with
        // a minimum of 0.6 the step at 0.6 itself is still tried.
        const bool last = scale - 0.02 < type.minScale - 1e-9;
        QFont font(NVFonts::family(NV::FontFamily::sans));
        font.setPixelSize(qRound(type.size * std::max(scale, type.minScale)));
        font.setWeight(QFont::Weight(type.weight));
        // Without hinting, glyph widths scale evenly, so lines measured here also suit the
        // scaled-down preview.
        font.setHintingPreference(QFont::PreferNoHinting);
        QTextLayout layout(text, font);
        QTextOption option;
        // Breaks inside a word when it alone is wider than the line, as a long link can be.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(kCardInner);
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (lines.size() <= type.lines || last) {
            if (lines.size() > type.lines) {
                QStringList kept = lines.mid(0, type.lines);
                const QString rest = lines.mid(type.lines - 1).join(u' ');
                kept.last() = QFontMetricsF(font).elidedText(rest, Qt::ElideRight, kCardInner);
                lines = kept;
            }
            block.font = font;
            block.lines = lines;
            block.lineHeight = QFontMetricsF(font).height();
            return block;
        }
    }
}

// Takes y as the top of the block and returns the block's height for the caller to add. drawText()
// wants the baseline, hence the ascent.
qreal cardDraw(QPainter& p, qreal y, const QString& text, const CardType& type)
{
    const CardBlock block = cardLayout(text, type);
    p.setFont(block.font);
    p.setOpacity(type.opacity);
    const QFontMetricsF metrics(block.font);
    for (qsizetype i = 0; i < block.lines.size(); ++i)
        p.drawText(QPointF(NVWeekCardView::kSide, y + i * block.lineHeight + metrics.ascent()), block.lines[i]);
    // The painter is shared by the whole card, so the opacity must not leak into the next text or
    // the picture.
    p.setOpacity(1);
    return block.height();
}

struct CardStat {
    QString big;
    QString label;
};

// Two figures are there in every case; the third only when the model has won-back minutes. Five
// days on track read "5/7".
QList<CardStat> cardStats(const NVWeekCardModel& m)
{
    const InLanguage in = inLanguage(m.language);
    QList<CardStat> stats{
        {QString::number(m.daysOnTrack) + QStringLiteral("/7"), tr(QStringLiteral("growth.mac.card.daysOnTrack"), m.daysOnTrack, in)},
        {QString::number(m.shortsClosed), tr(QStringLiteral("growth.mac.card.closed"), m.shortsClosed, in)},
    };
    if (m.wonBackMinutes) {
        const QString duration = NVHowDoing::duration(*m.wonBackMinutes);
        stats << CardStat{duration, tr(QStringLiteral("growth.mac.card.wonBack"), duration, in)};
    }
    return stats;
}

std::optional<QString> cardJoin(const NVWeekCardModel& m)
{
    if (!m.inviteLink)
        return std::nullopt;
    return tr(QStringLiteral("growth.mac.card.join"), *m.inviteLink, inLanguage(m.language));
}

} // namespace

NVWeekCardView::NVWeekCardView(const NVWeekCardModel& model, qreal scale, QWidget* parent)
    : QWidget(parent), m_model(model), m_scale(scale)
{
    NVAccessible::install();
    setFixedSize(qRound(kWidth * scale), qRound(kHeight * scale));
    setAccessibleName(model.spoken());
}

void NVWeekCardView::setModel(const NVWeekCardModel& model)
{
    if (m_model == model)
        return;
    m_model = model;
    setAccessibleName(model.spoken());
    update();
}

QStringList NVWeekCardView::texts(const NVWeekCardModel& m)
{
    QStringList out{cardText(QStringLiteral("growth.mac.card.title"), m), m.weekRange};
    for (const CardStat& s : cardStats(m))
        out << s.big << s.label;
    if (const auto join = cardJoin(m))
        out << *join;
    out << cardText(QStringLiteral("growth.mac.card.brand"), m);
    return out;
}

void NVWeekCardView::paint(QPainter& p, const NVWeekCardModel& m)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(14, 42, 71));
    sky.setColorAt(1, QColor(11, 11, 12));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
    p.setPen(Qt::white);

    qreal y = kTop;
    y += cardDraw(p, y, cardText(QStringLiteral("growth.mac.card.title"), m), kCardTitle);
    y += 12;
    y += cardDraw(p, y, m.weekRange, kCardRange);
    y += kCardPictureGap;
    // The picture is centred in a 420 × 420 slot with its proportions kept: one of 600 × 300
    // becomes 420 × 210, drawn at x 330 and 105 below the slot's top. When no picture can be had,
    // the slot stays empty and the texts below keep their places.
    if (const std::optional<QImage> picture = QuobiImages::scaled(kPicture, QSize(int(kCardPicture), int(kCardPicture)))) {
        QSizeF size = picture->size();
        size.scale(kCardPicture, kCardPicture, Qt::KeepAspectRatio);
        const QRectF frame((kWidth - size.width()) / 2, y + (kCardPicture - size.height()) / 2, size.width(), size.height());
        p.drawImage(frame, *picture);
    }
    y += kCardPicture + kCardPictureGap;
    for (const CardStat& stat : cardStats(m)) {
        y += cardDraw(p, y, stat.big, kCardBig);
        y += kCardStatInner;
        y += cardDraw(p, y, stat.label, kCardLabel);
        y += kCardStatGap;
    }
    // The join and brand lines sit on the bottom margin, at least the spacer below the figures.
    const CardBlock brand = cardLayout(cardText(QStringLiteral("growth.mac.card.brand"), m), kCardBrand);
    const std::optional<QString> join = cardJoin(m);
    // The 24 is the gap between the join and brand lines; without a link both the line and its gap
    // vanish.
    const qreal joinHeight = join ? cardLayout(*join, kCardJoin).height() + 24 : 0;
    // The foot normally ends at 1920 - 200 = 1720. With a join block of 100 and a brand line of
    // 40, figures ending at 1500 leave it there, while figures ending at 1600 push the end to 1600
    // + 40 + 100 + 40 = 1780.
    const qreal bottom = std::max<qreal>(kHeight - kBottom, y + kCardSpacer + joinHeight + brand.height());
    qreal foot = bottom - brand.height() - joinHeight;
    if (join)
        cardDraw(p, foot, *join, kCardJoin);
    foot += joinHeight;
    cardDraw(p, foot, cardText(QStringLiteral("growth.mac.card.brand"), m), kCardBrand);
}

QImage NVWeekCardView::render(const NVWeekCardModel& model)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before painting.
    image.fill(Qt::black);
    QPainter p(&image);
    paint(p, model);
    // The painter has to let go of the image before the image is returned.
    p.end();
    return image;
}

void NVWeekCardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.scale(m_scale, m_scale);
    paint(p, m_model);
}

} // namespace nv
