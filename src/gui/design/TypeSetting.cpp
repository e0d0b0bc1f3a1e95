/*
 * Turns a type setting into a font, and a text into positioned glyph runs that can be measured and
 * painted repeatedly. A TypeLayout first looks for a finished layout in one shared cache, keyed by
 * its inputs and the font generation; on a miss it shapes the text, evens out the digits if the
 * setting is tabular, and stores the result. Drawing just replays the stored runs, which stay
 * constant once shared. A mutex guards the cache but not the shaping.
 */
#include "gui/design/TypeSetting.h"

#include "gui/design/FontFaces.h"

#include <QCache>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QTextLine>

#include <algorithm>
#include <atomic>
#include <mutex>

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
    // With a widest digit of 10, a "1" of width 6 followed by "%" moves right by 2 and the "%" by
    // 4, and 4 is returned. Positions are shifted, not rebuilt, so letter spacing already in them
    // survives.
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

namespace {

struct LayoutKey {
    int fonts;
    QString text;
    TypeSetting setting;
    double width;
    int alignment;
    int direction;

    bool operator==(const LayoutKey&) const = default;
};

// Covers every field that equality compares. A field added to TypeSetting joins the comparison by
// itself but must be added here by hand; leaving it out costs collisions, not wrong hits.
size_t qHash(const LayoutKey& k, size_t seed = 0)
{
    const TypeSetting& t = k.setting;
    return qHashMulti(seed, k.fonts, k.text, t.face, t.weight, t.size, t.letterSpacing, t.lineSpacing, t.tabular, t.uppercase,
                      k.width, k.alignment, k.direction);
}

} // namespace

int fontsGeneration()
{
    static std::atomic<int> generation{0};
    // Stays unspent while there is no application object, so a call made before then does not keep
    // a later one from connecting.
    static std::once_flag watching;
    // Glyphs laid out in a face that has since been replaced must not be drawn again.
    if (qGuiApp)
        std::call_once(watching, [] {
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { ++generation; });
        });
    return generation.load();
}

TypeLayout::TypeLayout(const QString& text, const TypeSetting& setting, double width, Qt::Alignment alignment,
                       Qt::LayoutDirection direction)
{
    using Kept = QCache<LayoutKey, std::shared_ptr<const Laid>>;
    static QMutex lock;
    static Kept kept(kKept);
    // The generation is read before shaping, so a layout made while the fonts change is filed
    // under the old number and later lookups miss it.
    LayoutKey key{fontsGeneration(), text, setting, width, int(alignment), int(direction)};
    {
        const QMutexLocker locker(&lock);
        // The shared pointer is copied under the lock, because another thread's insert may evict
        // the entry and delete what `hit` points to.
        if (const std::shared_ptr<const Laid>* hit = kept.object(key)) {
            m_laid = *hit;
            return;
        }
    }
    // Shaped outside the lock so other threads need not wait. Two may lay out the same text at
    // once; the later insert replaces the earlier, and both results stay valid.
    m_laid = std::make_shared<const Laid>(lay(text, setting, width, alignment, direction));
    const QMutexLocker locker(&lock);
    // The cache owns this heap-allocated pointer. Entries have the default cost of 1, so the limit
    // counts layouts, and an evicted one lives on while a TypeLayout holds it.
    kept.insert(std::move(key), new std::shared_ptr<const Laid>(m_laid));
}

TypeLayout::Laid TypeLayout::lay(const QString& text, const TypeSetting& setting, double width, Qt::Alignment alignment,
                                 Qt::LayoutDirection direction)
{
    QString laid = text;
    laid.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laid, setting.font());
    QTextOption option(alignment);
    option.setTextDirection(direction);
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);

    layout.beginLayout();
    double y = 0;
    double widest = 0;
    // Three lines of height 20 with a spacing of 4 leave y at 72; the step after the loop takes
    // off the last 4, giving 68.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width > 0 ? width : 1e6);
        line.setPosition(QPointF(0, y));
        y += line.height() + setting.lineSpacing;
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    const int count = layout.lineCount();
    if (count > 0)
        y -= setting.lineSpacing; // spacing goes between lines, not after the last

    Laid result;
    for (int i = 0; i < count; ++i) {
        const QTextLine line = layout.lineAt(i);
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
        // The runs' positions already include the line's y, so just a sideways offset is stored.
        // If the digits gained 4, a right-aligned line moves by -4 and a centred one by -2.
        laidLine.origin = QPointF(dx, 0);
        result.lines.append(laidLine);
    }
    result.size = QSizeF(width > 0 ? width : widest, std::max(0.0, y));
    return result;
}

int TypeLayout::lineCount() const
{
    return int(m_laid->lines.size());
}

void TypeLayout::draw(QPainter& painter, const QPointF& topLeft) const
{
    for (const Line& line : m_laid->lines)
        for (const QGlyphRun& run : line.runs)
            painter.drawGlyphRun(topLeft + line.origin, run);
}

} // namespace nv
