#include "gui/design/TypeSetting.h"

#include "gui/design/FontFaces.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLine>

#include <algorithm>

namespace nv {

QFont TypeSetting::font() const
{
    QFont f = FontFaces::shared().font(face, weight, size);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setCapitalization(uppercase ? QFont::AllUppercase : QFont::MixedCase);
    return f;
}

namespace {

// Moves the digits of a run onto equal widths: each digit takes the advance
// of its face's widest digit and sits centred in it; whatever follows a
// digit moves along by the width it gained. Returns the width gained.
double equaliseDigits(QGlyphRun& run)
{
    const QRawFont raw = run.rawFont();
    const QList<quint32> digits = raw.glyphIndexesForString(QStringLiteral("0123456789"));
    if (digits.size() != 10)
        return 0;
    const QList<QPointF> digitAdvances = raw.advancesForGlyphIndexes(digits);
    double widest = 0;
    for (const QPointF& a : digitAdvances)
        widest = std::max(widest, a.x());

    const QList<quint32> glyphs = run.glyphIndexes();
    QList<QPointF> positions = run.positions();
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    double shift = 0;
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const qsizetype d = digits.indexOf(glyphs[i]);
        if (d < 0) {
            positions[i].rx() += shift;
            continue;
        }
        const double extra = widest - advances[i].x();
        positions[i].rx() += shift + extra / 2;
        shift += extra;
    }
    run.setPositions(positions);
    return shift;
}

} // namespace

TypeLayout::TypeLayout(const QString& text, const TypeSetting& setting, double width, Qt::Alignment alignment,
                       Qt::LayoutDirection direction)
{
    QString laid = text;
    laid.replace(u'\n', QChar::LineSeparator);
    m_layout = std::make_unique<QTextLayout>(laid, setting.font());
    QTextOption option(alignment);
    option.setTextDirection(direction);
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_layout->setTextOption(option);

    m_layout->beginLayout();
    double y = 0;
    double widest = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width > 0 ? width : 1e6);
        line.setPosition(QPointF(0, y));
        y += line.height() + setting.lineSpacing;
        widest = std::max(widest, line.naturalTextWidth());
    }
    m_layout->endLayout();
    const int count = m_layout->lineCount();
    if (count > 0)
        y -= setting.lineSpacing; // spacing goes between lines, not after the last

    for (int i = 0; i < count; ++i) {
        const QTextLine line = m_layout->lineAt(i);
        Line laidLine;
        laidLine.runs = line.glyphRuns();
        double gained = 0;
        if (setting.tabular)
            for (QGlyphRun& run : laidLine.runs)
                gained += equaliseDigits(run);
        widest = std::max(widest, line.naturalTextWidth() + gained);
        // Alignment was applied by the layout for the natural width; keep the
        // line's right or centre edge where it was when digits grew.
        double dx = 0;
        if (alignment & Qt::AlignRight)
            dx = -gained;
        else if (alignment & Qt::AlignHCenter)
            dx = -gained / 2;
        laidLine.origin = QPointF(dx, 0);
        m_lines.append(laidLine);
    }
    m_size = QSizeF(width > 0 ? width : widest, std::max(0.0, y));
}

int TypeLayout::lineCount() const
{
    return int(m_lines.size());
}

void TypeLayout::draw(QPainter& painter, const QPointF& topLeft) const
{
    for (const Line& line : m_lines)
        for (const QGlyphRun& run : line.runs)
            painter.drawGlyphRun(topLeft + line.origin, run);
}

} // namespace nv
