// One screenshot sheet of many states: each state's grab with its caption,
// laid out in rows of a fixed count on a neutral ground, saved as one PNG
// under the screens folder. Header only.
#pragma once

#include "support/Screens.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace nv::test {

// Collects widget grabs and paints them into one grid image. add() takes the picture at once, so
// later changes to the widget do not show. save() measures columns and rows first, then paints
// with the same gaps, and can be called again after more adds. perRow serves as a divisor and must
// be at least 1.
class ScreenSheet {
public:
    explicit ScreenSheet(int perRow = 2) : m_perRow(perRow) {}

    void add(QWidget* widget, const QString& caption) { m_shots.append({widget->grab().toImage(), caption}); }

    QString save(const QString& name) const
    {
        constexpr int kGap = 16, kCaption = 20;
        // Three shots of 100x50, 200x80 and 120x40 at two per row give widths 120 and 200, heights
        // 100 and 60, and a sheet of 368x208.
        QList<int> widths(m_perRow, 0);
        QList<int> heights;
        for (qsizetype i = 0; i < m_shots.size(); ++i) {
            const QSize s = m_shots[i].image.deviceIndependentSize().toSize();
            widths[i % m_perRow] = std::max(widths[i % m_perRow], s.width());
            // The first shot of a row opens its height entry, which last() below relies on.
            if (i % m_perRow == 0)
                heights << 0;
            heights.last() = std::max(heights.last(), s.height() + kCaption);
        }
        int width = kGap;
        for (int w : widths)
            width += w + kGap;
        int height = kGap;
        for (int h : heights)
            height += h + kGap;
        QImage sheet(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(0x8a, 0x8f, 0x98));
        QPainter p(&sheet);
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(12);
        p.setFont(font);
        int y = kGap;
        for (qsizetype row = 0; row < heights.size(); ++row) {
            int x = kGap;
            for (int col = 0; col < m_perRow; ++col) {
                const qsizetype i = row * m_perRow + col;
                // The last row may be short.
                if (i >= m_shots.size())
                    break;
                p.setPen(Qt::white);
                p.drawText(x, y + 14, m_shots[i].caption);
                // Drawn at its logical size, so a high-density grab fits the cell measured above.
                p.drawImage(QRectF(QPointF(x, y + kCaption), m_shots[i].image.deviceIndependentSize()), m_shots[i].image);
                x += widths[col] + kGap;
            }
            y += heights[row] + kGap;
        }
        p.end();
        const QString path = screensDir() + u'/' + name + QStringLiteral(".png");
        return sheet.save(path, "PNG") ? path : QString();
    }

private:
    struct Shot {
        QImage image;
        QString caption;
    };
    int m_perRow;
    QList<Shot> m_shots;
};

} // namespace nv::test
