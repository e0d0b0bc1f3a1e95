// Renders the whole token set to one picture for people to look at: every
// colour role in the four appearances, the mascot's colour sets and groups,
// the category ramps, and every shadow stack painted as a card would.
#include "gui/design/NV.h"
#include "gui/design/NVShadowPainter.h"
#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTokens.h"

#include "support/Screens.h"

#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

constexpr int kMargin = 24;
constexpr int kColumn = 330;
constexpr int kRow = 22;
// Four columns of 330 and a margin of 24 on both sides give a width of 1368.
constexpr int kSheetWidth = kMargin * 2 + kColumn * 4;

// Pads to six digits, so a colour with a small red part keeps its leading zeros. The alpha is
// added only below 1; half transparent reads " @0.5" after the digits.
QString hexText(const HexColor& c)
{
    QString text = QStringLiteral("#%1").arg(c.rgb(), 6, 16, QLatin1Char('0')).toUpper();
    if (c.alpha < 1)
        text += QStringLiteral(" @%1").arg(c.alpha);
    return text;
}

// Layout and drawing are one and the same code. The drawing methods that lay out a block take the
// y where it starts and return the y where the next one may start, so blocks can be added or moved
// without a separate table of positions.
class TokenSheet : public QWidget {
public:
    // Only the shadow samples, or the whole sheet.
    explicit TokenSheet(bool shadowsOnly = false)
        : m_shadowsOnly(shadowsOnly)
    {
        // A first pass on a picture measures how tall the sheet is.
        QPicture picture;
        // The heights follow from fixed row sizes and table lengths, not from the widget's size or
        // from measured text. The recording pass and the real one therefore end at the same y, and
        // the sheet is exactly tall enough. Making a block depend on rect() would break this, as
        // the size is not set yet.
        QPainter p(&picture);
        setFixedSize(kSheetWidth, paintSheet(p) + kMargin);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Mid grey fills the gaps between the blocks, and the white headings are drawn straight
        // onto it.
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        paintSheet(p);
    }

private:
    // Runs both for measuring and for painting, so it must not change any state that would make
    // the second run differ from the first.
    int paintSheet(QPainter& p)
    {
        int y = kMargin;
        if (m_shadowsOnly)
            return shadowSamples(p, y);
        y = heading(p, y, QStringLiteral("NV::Theme — 21 roles, each column one appearance"));
        y = schemeColumns(p, y, NV::Theme::all, std::size(NV::Theme::all));
        y = heading(p, y, QStringLiteral("NV::Role — the roles views draw with (system contrast off)"));
        y = schemeColumns(p, y, NV::Role::all, std::size(NV::Role::all));
        y = heading(p, y, QStringLiteral("QuobiColors — free light, free dark, trapped light, trapped dark"));
        y = colourSets(p, y);
        y = heading(p, y, QStringLiteral("Category hue, chip and ramp — light, then dark"));
        y = categories(p, y);
        y = heading(p, y, QStringLiteral("Palettes and fixed groups"));
        y = groups(p, y);
        return shadowSamples(p, y);
    }

    // Each table is painted on a dark and a light ground. The last argument selects the mascot's
    // canvas, surface, ink and corner radius instead of the NV ones.
    int shadowSamples(QPainter& p, int y)
    {
        y = heading(p, y, QStringLiteral("NV::Shadow on the dark canvas"));
        y = shadows(p, y, NV::Shadow::all, std::size(NV::Shadow::all), Scheme::dark, false);
        y = heading(p, y, QStringLiteral("NV::Shadow on the light canvas"));
        y = shadows(p, y, NV::Shadow::all, std::size(NV::Shadow::all), Scheme::light, false);
        y = heading(p, y, QStringLiteral("QuobiTokens::Shadow on the free world's light canvas"));
        y = shadows(p, y, QuobiTokens::Shadow::all, std::size(QuobiTokens::Shadow::all), Scheme::light, true);
        y = heading(p, y, QStringLiteral("QuobiTokens::Shadow on the free world's dark canvas"));
        return shadows(p, y, QuobiTokens::Shadow::all, std::size(QuobiTokens::Shadow::all), Scheme::dark, true);
    }

    bool m_shadowsOnly = false;

    // Moves down by 40: a gap of 8, a line box of 24, and 8 more before the block that follows.
    int heading(QPainter& p, int y, const QString& text)
    {
        QFont f(QStringLiteral("Inter"));
        f.setPixelSize(17);
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(kMargin, y + 8, kSheetWidth, 24), Qt::AlignLeft | Qt::AlignVCenter, text);
        return y + 40;
    }

    // Changes the painter's font for whatever is drawn next. swatchRow() sets it to normal weight,
    // so a block title has to ask for bold itself. The size is in pixels and thus does not vary
    // with the resolution of the device.
    static void smallFont(QPainter& p, bool bold)
    {
        QFont f(QStringLiteral("Inter"));
        f.setPixelSize(12);
        f.setWeight(bold ? QFont::DemiBold : QFont::Normal);
        p.setFont(f);
    }

    static void swatchRow(QPainter& p, const QRect& cell, const QColor& color, const QString& label,
                          const QColor& ink)
    {
        // The swatch covers 8 to 42 from the cell's left edge and the label starts at 52. In a row
        // of 22 the swatch is 16 high, which keeps neighbouring swatches apart.
        const QRect sw(cell.left() + 8, cell.top() + 3, 34, cell.height() - 6);
        // The thin outline in the text colour keeps a swatch visible when its colour equals the
        // background.
        p.setPen(QPen(ink, 0.5));
        p.setBrush(color);
        p.drawRoundedRect(sw, 3, 3);
        smallFont(p, false);
        p.setPen(ink);
        p.drawText(cell.adjusted(52, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
    }

    // Draws the same table four times side by side, one column per appearance, each on that
    // appearance's own canvas and in its own text colour.
    int schemeColumns(QPainter& p, int y, const Token<Color>* table, size_t count)
    {
        // One row more than the table has entries, for the column title. With 21 entries the block
        // is 22 * 22 + 8 = 492 high, and the next one starts 508 further down.
        const int height = int(count + 1) * kRow + 8;
        for (int col = 0; col < 4; ++col) {
            const Scheme scheme = kAllSchemes[col];
            const QRect area(kMargin + col * kColumn, y, kColumn, height);
            p.fillRect(area, NV::Theme::canvas.resolve(scheme));
            const QColor ink = NV::Theme::text.resolve(scheme);
            smallFont(p, true);
            p.setPen(ink);
            // drawText with a point places the baseline there, so the title sits 16 below the top
            // of the block.
            p.drawText(area.adjusted(8, 2, 0, 0).topLeft() + QPoint(0, 14), QString::fromLatin1(schemeName(scheme)));
            for (size_t i = 0; i < count; ++i) {
                const HexColor value = table[i].value.pick(scheme, false);
                swatchRow(p, QRect(area.left(), y + int(i + 1) * kRow, kColumn, kRow), value.toQColor(),
                          QString::fromLatin1(table[i].name) + u"  " + hexText(value), ink);
            }
        }
        return y + height + 16;
    }

    int colourSets(QPainter& p, int y)
    {
        // The order matters: the scheme is taken from the column number, with odd columns dark. A
        // set moved to another place would be resolved and labelled for the wrong scheme.
        const QuobiColors* sets[] = {&QuobiColors::freeLight, &QuobiColors::freeDark,
                                     &QuobiColors::trappedLight, &QuobiColors::trappedDark};
        const int height = int(QuobiColors::fields.size() + 1) * kRow + 8;
        for (int col = 0; col < 4; ++col) {
            const QuobiColors& set = *sets[col];
            const QRect area(kMargin + col * kColumn, y, kColumn, height);
            const Scheme scheme = col % 2 ? Scheme::dark : Scheme::light;
            p.fillRect(area, set.appBg.resolve(scheme));
            const QColor ink = set.ink.resolve(scheme);
            smallFont(p, true);
            p.setPen(ink);
            p.drawText(area.left() + 8, y + 16,
                       rawValue(set.world) + u' ' + (col % 2 ? QStringLiteral("dark") : QStringLiteral("light")));
            int row = 1;
            for (const auto& [name, field] : QuobiColors::fields) {
                // The fields list pairs a name with a pointer to member, so the same loop reads
                // that field from whichever set the column shows. A field added to the list gets
                // its row and its height without a change here.
                const HexColor value = (set.*field).value(scheme);
                swatchRow(p, QRect(area.left(), y + row++ * kRow, kColumn, kRow), value.toQColor(),
                          QString::fromLatin1(name) + u"  " + hexText(value), ink);
            }
        }
        return y + height + 16;
    }

    // Two halves, each as wide as two normal columns, show the same categories on the light and on
    // the dark surface.
    int categories(QPainter& p, int y)
    {
        const int rowHeight = 30;
        const int height = int(std::size(NV::CategoryColors::all)) * rowHeight + 10;
        for (int half = 0; half < 2; ++half) {
            const Scheme scheme = half ? Scheme::dark : Scheme::light;
            const QRect area(kMargin + half * kColumn * 2, y, kColumn * 2, height);
            p.fillRect(area, NV::Theme::surface.resolve(scheme));
            int row = 0;
            for (const auto& [name, category] : NV::CategoryColors::all) {
                const int top = y + 6 + row++ * rowHeight;
                smallFont(p, true);
                p.setPen(NV::Theme::text.resolve(scheme));
                p.drawText(QRect(area.left() + 8, top, 80, 24), Qt::AlignVCenter, QString::fromLatin1(name));
                p.setPen(Qt::NoPen);
                p.setBrush(category.chip.resolve(scheme));
                p.drawRoundedRect(QRectF(area.left() + 90, top + 2, 60, 20), 10, 10);
                p.setBrush(category.hue.resolve(scheme));
                // The hue dot is 12 across and centred on the 60 by 20 chip: both have their
                // middle at 120 from the left and 12 from the row's top.
                p.drawEllipse(QRectF(area.left() + 114, top + 6, 12, 12));
                // Six steps of 78 end at 170 + 5 * 78 + 74 = 634, inside the half's width of 660.
                // A seventh step would run over the edge.
                for (int i = 0; i < 6; ++i) {
                    p.setBrush(category.ramp[size_t(i)].resolve(scheme));
                    p.drawRect(QRectF(area.left() + 170 + i * 78, top + 2, 74, 20));
                }
            }
        }
        return y + height + 16;
    }

    // Packs tables of unequal length into four columns by putting each group at the top of the
    // free space in the shortest column.
    int groups(QPainter& p, int y)
    {
        struct Group {
            const char* title;
            const Token<Color>* table;
            size_t count;
        };
        const Group all[] = {
            {"NV::Palette", NV::Palette::all, std::size(NV::Palette::all)},
            {"NV::Notice", NV::Notice::all, std::size(NV::Notice::all)},
            {"QuobiTokens::Palette", QuobiTokens::Palette::all, std::size(QuobiTokens::Palette::all)},
            {"QuobiTokens::Fixed", QuobiTokens::Fixed::all, std::size(QuobiTokens::Fixed::all)},
            {"QuobiTokens::Deep", QuobiTokens::Deep::all, std::size(QuobiTokens::Deep::all)},
            {"QuobiTokens::Notice", QuobiTokens::Notice::all, std::size(QuobiTokens::Notice::all)},
            {"QuobiTokens::StatusLight", QuobiTokens::StatusLight::all, std::size(QuobiTokens::StatusLight::all)},
            {"QuobiTokens::StatusDark", QuobiTokens::StatusDark::all, std::size(QuobiTokens::StatusDark::all)},
        };
        // Each group on the surface it is meant for: deep and dark status on deep blue.
        int colTop[4] = {y, y, y, y};
        // min_element returns the first of several equal columns, so the first four groups go from
        // left to right; from the fifth on, the lengths decide.
        int col = 0;
        for (const Group& g : all) {
            // The ground is chosen by text in the title, so renaming a group can also change the
            // surface and ink it is drawn with.
            const bool dark = QByteArray(g.title).contains("Deep") || QByteArray(g.title).contains("StatusDark");
            const int height = int(g.count + 1) * kRow + 8;
            const QRect area(kMargin + col * kColumn, colTop[col], kColumn, height);
            p.fillRect(area, dark ? QuobiTokens::Deep::bg.resolve(Scheme::dark) : QColor(Qt::white));
            const QColor ink = dark ? QColor(0xEE, 0xF0, 0xFF) : QColor(0x18, 0x21, 0x40);
            smallFont(p, true);
            p.setPen(ink);
            p.drawText(area.left() + 8, area.top() + 16, QString::fromLatin1(g.title));
            for (size_t i = 0; i < g.count; ++i) {
                const HexColor value = g.table[i].value.value(Scheme::light);
                swatchRow(p, QRect(area.left(), area.top() + int(i + 1) * kRow, kColumn, kRow),
                          value.toQColor(), QString::fromLatin1(g.table[i].name) + u"  " + hexText(value), ink);
            }
            colTop[col] += height + 8;
            col = int(std::min_element(colTop, colTop + 4) - colTop);
        }
        // The column tops already include a gap of 8 below the last group; 8 more gives the same
        // 16 that the other blocks leave.
        return *std::max_element(colTop, colTop + 4) + 8;
    }

    // Lays the samples out in rows of five. Each slot is (1368 - 48) / 5 = 264 wide and 240 high.
    int shadows(QPainter& p, int y, const Token<NVShadowStack>* table, size_t count, Scheme scheme, bool mascot)
    {
        const int perRow = 5;
        const int cell = (kSheetWidth - 2 * kMargin) / perRow;
        // Rounds up, so a last row that is not full still gets its height: 6 samples give (6 + 4)
        // / 5 = 2 rows.
        const int rows = int((count + perRow - 1) / perRow);
        const int rowHeight = 240;
        const int height = rows * rowHeight;
        const QRect area(kMargin, y, kSheetWidth - 2 * kMargin, height);
        // One canvas under all samples, so no sample's fill cuts off its neighbour's shadow.
        p.fillRect(area, mascot ? QuobiColors::free.appBg.resolve(scheme) : NV::Theme::canvas.resolve(scheme));
        for (size_t i = 0; i < count; ++i) {
            const QString name = QString::fromLatin1(table[i].name);
            const QRect slot(area.left() + int(i % perRow) * cell, y + int(i / perRow) * rowHeight, cell, rowHeight);
            // The card is 184 by 90, with 40 free on either side, 50 above and 100 below, so a
            // shadow has room to spread before it reaches the next card.
            const QRectF shape(slot.left() + 40, slot.top() + 50, cell - 80, 90);
            const qreal radius = mascot ? QuobiTokens::Radius::card : NV::Radius::l;
            // The order makes the card: the outer shadow first, the surface over it, and the inset
            // shadow last. Painted before the fill, the inset would be covered; painted after it,
            // the outer shadow could darken the card. All three steps use the same shape and
            // radius, so their edges meet.
            NVShadowPainter::paintOuter(p, shape, radius, table[i].value, scheme);
            p.setPen(Qt::NoPen);
            p.setBrush(mascot ? QuobiColors::free.surface.resolve(scheme) : NV::Theme::surface.resolve(scheme));
            p.drawPath(NVShadowPainter::roundedRect(shape, radius));
            NVShadowPainter::paintInset(p, shape, radius, table[i].value, scheme);
            smallFont(p, true);
            // Text is drawn with the pen, which was switched off for the fill, so it has to be set
            // again before the name is written.
            p.setPen(mascot ? QuobiColors::free.ink.resolve(scheme) : NV::Theme::text.resolve(scheme));
            p.drawText(shape.toRect(), Qt::AlignCenter, name);
        }
        return y + height + 16;
    }
};

// Saving the widget runs the real painting code for the tables. The size check asks for more than
// that a file exists: a nearly blank picture would compress to very little.
TEST(TokenSheetTest, RendersEveryRoleAndShadowStack)
{
    TokenSheet sheet;
    const QString path = test::saveScreen(&sheet, QStringLiteral("design-token-sheet"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_GT(QFileInfo(path).size(), 10000);

    // The shadow samples are also saved by themselves, as a shorter picture that is easier to look
    // at.
    TokenSheet samples(true);
    EXPECT_FALSE(test::saveScreen(&samples, QStringLiteral("design-shadow-samples")).isEmpty());
}

} // namespace
} // namespace nv
