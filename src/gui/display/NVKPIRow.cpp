/*
 * Makes one child widget per figure and places them itself in one or two lines. The passive and
 * the pressable tile share their painting and spoken text and differ in base class and click
 * handling. The same measuring functions serve layout and painting, and heightForWidth and place
 * repeat the same sums, so these have to change together. Tiles and figures are kept in the same
 * order, and an index from linesAt is used for both lists.
 */
#include "gui/display/NVKPIRow.h"

#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/design/TypeSetting.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;
constexpr qreal kSpacing = 8, kPadV = 10, kPadH = 6, kKPIGap = 3, kKPIRadius = 16;

// At the window's text size: the number stops at its cap, the rest grows.
struct TileText {
    explicit TileText(const NVViewEnv& env)
        : number(T::numberMd.macSetting(env.textSize, env.script)), unit(T::label.macSetting(env.textSize, env.script)),
          eyebrow(T::tabLabel.macSetting(env.textSize, env.script))
    {
    }
    TypeSetting number;
    TypeSetting unit;
    TypeSetting eyebrow;
};

// Each part adds its width and a gap, and the gap after the last one is taken off: parts of 30 and
// 12 give 33 + 15 - 3 = 45. Without parts the result is 0, not -3.
qreal figureWidth(const NVKPI& kpi, const TileText& t)
{
    qreal w = 0;
    for (const NVKPI::Part& part : kpi.parts)
        w += TypeLayout(part.text, part.isUnit ? t.unit : t.number).size().width() + kKPIGap;
    return kpi.parts.isEmpty() ? 0 : w - kKPIGap;
}

qreal figureHeight(const NVKPI& kpi, const TileText& t)
{
    qreal h = 0;
    for (const NVKPI::Part& part : kpi.parts)
        h = std::max(h, TypeLayout(part.text, part.isUnit ? t.unit : t.number).size().height());
    return h;
}

// A figure of 28 over an eyebrow of 12 gives 10 + 28 + 3 + 12 + 10 = 63. The eyebrow may wrap, so
// a narrower tile can be taller; it is measured in capitals and at the inner width because it is
// painted that way.
qreal tileHeight(const NVKPI& kpi, qreal width, const TileText& t)
{
    const qreal eyebrow = TypeLayout(kpi.eyebrow.toUpper(), t.eyebrow, width - 2 * kPadH, Qt::AlignHCenter).size().height();
    return kPadV + figureHeight(kpi, t) + (kpi.parts.isEmpty() ? 0 : kKPIGap) + eyebrow + kPadV;
}

void paintTile(QWidget* w, const NVKPI& kpi)
{
    const NVViewEnv env = NVViewEnv::of(w);
    const TileText t(env);
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = w->rect();
    NVSurface::box(p, r, kKPIRadius, env.resolve(env.quobiColors.surface), env.resolve(env.quobiColors.line));

    const qreal content = tileHeight(kpi, r.width(), t) - 2 * kPadV;
    // A tile stretched to the height of its line centres its content: with a height of 83 and
    // content of 43 it starts at 20. A tile too low for that keeps the top padding.
    qreal y = std::max(kPadV, (r.height() - content) / 2);
    // The runs stand side by side on one baseline.
    qreal ascent = 0;
    // The largest ascent sets the common baseline. A unit with an ascent of 10 beside a number
    // with 24 is drawn 14 lower, so both stand on the same line.
    for (const NVKPI::Part& part : kpi.parts)
        ascent = std::max(ascent, QFontMetricsF((part.isUnit ? t.unit : t.number).font()).ascent());
    qreal x = (r.width() - figureWidth(kpi, t)) / 2;
    for (const NVKPI::Part& part : kpi.parts) {
        const TypeSetting& s = part.isUnit ? t.unit : t.number;
        p.setPen(env.resolve(part.isUnit ? env.quobiColors.ink2 : env.quobiColors.ink));
        const TypeLayout layout(part.text, s);
        layout.draw(p, QPointF(x, y + ascent - QFontMetricsF(s.font()).ascent()));
        x += layout.size().width() + kKPIGap;
    }
    // Without parts the eyebrow starts at the top of the content, just as tileHeight leaves out
    // the gap in that case.
    if (!kpi.parts.isEmpty())
        y += figureHeight(kpi, t) + kKPIGap;
    p.setPen(env.resolve(env.quobiColors.ink2));
    TypeLayout(kpi.eyebrow.toUpper(), t.eyebrow, r.width() - 2 * kPadH, Qt::AlignHCenter).draw(p, QPointF(kPadH, y));
}

QString spoken(const NVKPI& kpi)
{
    return kpi.eyebrow + QStringLiteral(": ") + kpi.spoken + QStringLiteral(". ") + kpi.detail;
}

class KPITile : public QWidget {
public:
    KPITile(NVKPI kpi, QWidget* parent) : QWidget(parent), m_kpi(std::move(kpi))
    {
        setToolTip(m_kpi.detail);
        setAccessibleName(spoken(m_kpi));
    }

protected:
    void paintEvent(QPaintEvent*) override { paintTile(this, m_kpi); }

private:
    NVKPI m_kpi;
};

class TileButton : public QAbstractButton {
public:
    TileButton(NVKPI kpi, std::function<void(const NVKPI&)> onTap, QWidget* parent)
        : QAbstractButton(parent), m_kpi(std::move(kpi))
    {
        setToolTip(m_kpi.detail);
        setAccessibleName(spoken(m_kpi));
        setCursor(Qt::PointingHandCursor);
        // The action isn't checked here, because the row makes this kind of tile only when it has
        // one. It gets the tile's own copy of the figure, which lives as long as the tile.
        connect(this, &QAbstractButton::clicked, this, [this, onTap] { onTap(m_kpi); });
    }

protected:
    void paintEvent(QPaintEvent*) override { paintTile(this, m_kpi); }

private:
    NVKPI m_kpi;
};

} // namespace

NVKPIRow::NVKPIRow(QList<NVKPI> kpis, qreal twoByTwoBelow, std::function<void(const NVKPI&)> onTap, QWidget* parent)
    : QWidget(parent), m_kpis(std::move(kpis)), m_twoByTwoBelow(twoByTwoBelow)
{
    for (const NVKPI& kpi : m_kpis) {
        // Both conditions are needed: a money figure without an action, or another figure with
        // one, gets the passive tile.
        if (onTap && kpi.isMoney)
            m_tiles << new TileButton(kpi, onTap, this);
        else
            m_tiles << new KPITile(kpi, this);
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QList<QList<int>> NVKPIRow::linesAt(int width) const
{
    QList<int> all;
    for (int i = 0; i < m_kpis.size(); ++i)
        all << i;
    // A width equal to the limit still gives one line.
    if (width >= m_twoByTwoBelow)
        return {all};
    // Four figures give 0, 1 and 2, 3; with five, the second line holds three. Two or fewer leave
    // the second line empty, which both callers skip, also sparing them a division by zero.
    return {all.mid(0, 2), all.mid(2)};
}

int NVKPIRow::heightForWidth(int width) const
{
    const TileText t(NVViewEnv::of(this));
    qreal total = 0;
    int shown = 0;
    for (const QList<int>& line : linesAt(width)) {
        if (line.isEmpty())
            continue;
        // The gaps come off before the width is shared: four tiles in 424 get (424 - 24) / 4 = 100
        // each.
        const qreal tileW = (width - kSpacing * (line.size() - 1)) / line.size();
        qreal h = 0;
        for (int i : line)
            h = std::max(h, tileHeight(m_kpis.at(i), tileW, t));
        // The gap is added before each shown line except the first, so lines of 60 and 70 make
        // 138.
        total += h + (shown++ ? kSpacing : 0);
    }
    return int(std::ceil(total));
}

QSize NVKPIRow::sizeHint() const
{
    // For a whole-number limit this is the narrowest width that still has one line.
    const int w = int(m_twoByTwoBelow);
    return {w, heightForWidth(w)};
}

void NVKPIRow::place()
{
    const TileText t(NVViewEnv::of(this));
    qreal y = 0;
    for (const QList<int>& line : linesAt(width())) {
        if (line.isEmpty())
            continue;
        const qreal tileW = (width() - kSpacing * (line.size() - 1)) / line.size();
        qreal h = 0;
        for (int i : line)
            h = std::max(h, tileHeight(m_kpis.at(i), tileW, t));
        qreal x = 0;
        for (int i : line) {
            // Positions are kept as fractions and rounded only here, so rounding errors don't add
            // up along the line.
            m_tiles.at(i)->setGeometry(QRectF(x, y, tileW, h).toRect());
            x += tileW + kSpacing;
        }
        y += h + kSpacing;
    }
}

void NVKPIRow::resizeEvent(QResizeEvent*)
{
    place();
}

bool NVKPIRow::event(QEvent* event)
{
    // A new text size or script changes every tile's height.
    if (NVScope::isChange(this, event)) {
        // The parent is asked for a new height, the tiles are placed in the size there is now, and
        // each is repainted, since a tile whose geometry stays the same would otherwise keep its
        // old look.
        updateGeometry();
        place();
        for (QWidget* tile : m_tiles)
            tile->update();
    }
    return QWidget::event(event);
}

} // namespace nv
