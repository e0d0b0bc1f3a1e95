// Draws every mascot picture on a neutral grid with its name, at the size a
// screen shows it, for people to judge the set as one: tests/screens/mascot-sheet.png.
#include "gui/design/QuobiImages.h"

#include "BuiltPictures.h"
#include "support/Screens.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

constexpr int kMascotMargin = 24;
constexpr int kMascotSheetWidth = 1640;
constexpr int kLabel = 18;
constexpr int kGap = 14;

// How wide (w) or tall (h) a screen shows each kind of picture, in points.
struct Shown {
    // Matched against the start of the picture's name, so an entry can cover a whole set or a
    // single number.
    const char* prefix;
    // 'w' makes size the width; any other value makes it the height. The free side follows from
    // the picture's own proportions.
    char axis;
    int size;
};
// The first matching prefix wins, so longer prefixes must stand before the shorter ones they begin
// with: "prop_10" gives 44, "prop_12" falls to "prop_1" at 96, and "prop_30" reaches "prop_" at
// 88.
constexpr Shown kShown[] = {
    {"bg_", 'w', 390},          {"couple_", 'w', 220},       {"owner_", 'w', 200},
    {"quobi_14", 'w', 150},     {"quobi_15", 'w', 150},      {"quobi_16", 'w', 150},
    {"quobi_23", 'w', 120},     {"quobi_", 'h', 140},        {"girl_", 'h', 140},
    {"card_", 'w', 46},         {"fx_12", 'w', 120},         {"fx_15", 'w', 120},
    {"fx_", 'w', 46},           {"prop_01", 'w', 150},       {"prop_02", 'w', 150},
    {"prop_05", 'w', 44},       {"prop_10", 'w', 44},        {"prop_1", 'w', 96},
    {"prop_2", 'w', 96},        {"prop_", 'w', 88},
};

QSize shownSize(const QString& name, const QSize& pixels)
{
    for (const Shown& s : kShown) {
        if (!name.startsWith(QLatin1String(s.prefix)))
            continue;
        // Scaled in double and then rounded: a "bg_" picture of 780 by 1688 pixels shows at 390 by
        // 844.
        if (s.axis == 'w')
            return {s.size, qRound(double(s.size) * pixels.height() / pixels.width())};
        return {qRound(double(s.size) * pixels.width() / pixels.height()), s.size};
    }
    // A name that no prefix matches gets a square, whatever its proportions.
    return {96, 96};
}

struct Item {
    QString name;
    QImage picture;
    QList<QSize> sizes;  // mood pictures show at the widget's smallest and the hero's size
};

class MascotSheet : public QWidget {
public:
    explicit MascotSheet(QList<Item> items)
        : m_items(std::move(items))
    {
        // Measures with the same code that later paints, so the height always fits the cells. It
        // relies on m_items being set already and on layout using the constant width, as the
        // widget has no size of its own yet.
        setFixedSize(kMascotSheetWidth, layout(nullptr));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        layout(&p);
    }

private:
    // Flows the cells left to right; paints when given a painter; gives the height.
    int layout(QPainter* p) const
    {
        if (p) {
            p->fillRect(rect(), QColor(0xEE, 0xF1, 0xF6));
            p->setRenderHint(QPainter::SmoothPixmapTransform);
            p->setRenderHint(QPainter::Antialiasing);
        }
        int x = kMascotMargin, y = kMascotMargin, rowHeight = 0;
        QString set;
        for (const Item& item : m_items) {
            // "quobi_14" gives "quobi"; a name with a folder, such as "MoodsV3/a_b", gives
            // "MoodsV3".
            const QString itemSet = item.name.section(u'_', 0, 0).section(u'/', 0, 0);
            int w = 0, h = 0;
            for (const QSize& s : item.sizes) {
                w += s.width() + (w ? 8 : 0);
                h = std::max(h, s.height());
            }
            // Sizes of 76 and 36 take 76 + 8 + 36 = 120, under the minimum of 150, so the cell is
            // 166 wide.
            const int cellW = std::max(w, 150) + 16;
            const int cellH = h + 16 + kLabel;
            // A new set starts its own row after a double gap. The empty check keeps the first
            // item from adding that gap at the top.
            if (itemSet != set && !set.isEmpty()) {
                x = kMascotMargin;
                y += rowHeight + kGap * 2;
                rowHeight = 0;
            }
            set = itemSet;
            // With cells 166 wide and a gap of 14, eight fit: the eighth ends at 1450, the ninth
            // would end at 1630, past the limit of 1616.
            if (x + cellW > kMascotSheetWidth - kMascotMargin) {
                x = kMascotMargin;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            if (p) {
                const QRect cell(x, y, cellW, cellH);
                p->fillRect(cell, QColor(0xFA, 0xFB, 0xFD));
                p->setPen(QColor(0xDC, 0xE2, 0xEC));
                for (int gx = cell.left(); gx < cell.right(); gx += 16)
                    p->drawLine(gx, cell.top(), gx, cell.bottom() - kLabel);
                for (int gy = cell.top(); gy < cell.bottom() - kLabel; gy += 16)
                    p->drawLine(cell.left(), gy, cell.right(), gy);
                int px = x + (cellW - w) / 2;
                for (const QSize& s : item.sizes) {
                    // Pictures share a bottom edge: beside one of 76, one of 36 starts 40 lower.
                    p->drawImage(QRect(QPoint(px, y + 8 + h - s.height()), s), item.picture);
                    px += s.width() + 8;
                }
                p->setPen(QColor(0x3A, 0x44, 0x70));
                QFont f = p->font();
                f.setPixelSize(11);
                p->setFont(f);
                p->drawText(QRect(x + 4, y + cellH - kLabel, cellW - 8, kLabel), Qt::AlignCenter,
                            item.name.section(u'/', -1));
            }
            x += cellW + kGap;
            rowHeight = std::max(rowHeight, cellH);
        }
        // The loop adds a row's height only when the next row starts, so the last row is added
        // here.
        return y + rowHeight + kMascotMargin;
    }

    QList<Item> m_items;
};

TEST(MascotSheet, EveryPictureOnOneSheet)
{
    const auto manifest = test::builtManifest();
    ASSERT_TRUE(manifest) << "no pictures: run scripts/setup.sh, then build";

    QList<Item> items;
    QStringList names;
    for (const auto& e : manifest->images)
        names << e.name;
    // Sets in the order people read them: the hero first, the world last.
    const QStringList order = {"quobi", "girl", "couple", "owner", "prop", "card", "fx", "bg"};
    // Layout breaks wherever the set changes, so each set must be contiguous. The stable sort
    // keeps the manifest's order within a set; a set not listed has index -1 and comes first.
    std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return order.indexOf(a.section(u'_', 0, 0)) < order.indexOf(b.section(u'_', 0, 0));
    });
    for (const QString& name : names) {
        const auto picture = QuobiImages::image(name);
        ASSERT_TRUE(picture) << name.toStdString();
        items.append({name, *picture, {shownSize(name, picture->size())}});
    }
    // Appended after the sort, so the moods close the sheet as their own set.
    for (const QJsonValue& m : test::builtMoods()) {
        const QString name = "MoodsV3/" + m["image"].toString();
        const auto picture = QuobiImages::image(name);
        ASSERT_TRUE(picture) << name.toStdString();
        items.append({name, *picture, {QSize(76, 76), QSize(36, 36)}});
    }

    MascotSheet sheet(items);
    const QString path = test::saveScreen(&sheet, "mascot-sheet");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_GT(QFileInfo(path).size(), 100000);
}

} // namespace
} // namespace nv
