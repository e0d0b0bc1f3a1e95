// What a text style comes to once the script and the text size are known:
// the face, weight and size, letter spacing, the extra space between lines,
// equal-width digits and capitals. Widgets take its QFont; multi-line text
// and tabular figures need TypeLayout, since neither QLabel nor Qt 6.4's
// QFont can space lines or switch digit widths.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

namespace nv {

struct TypeSetting {
    QString face;              // PostScript name, or a family for scripts we do not bundle
    int weight = 400;
    double size = 0;           // design points, drawn as device-independent pixels
    double letterSpacing = 0;  // points added after each letter
    double lineSpacing = 0;    // points added between lines
    bool tabular = false;
    bool uppercase = false;

    // The font: the face at the size, the letter spacing and, for capitals,
    // Qt's own upper-case rendering (the text itself stays as it is).
    QFont font() const;

    bool operator==(const TypeSetting&) const = default;
};

// Goes up each time the program's fonts change (a face registered or taken
// away): text laid out before then is laid out again.
int fontsGeneration();

// Lays a text out in a setting: lines broken at `width` (none: one line per
// paragraph), the setting's line spacing between lines and, when tabular,
// every digit as wide as the widest digit of its face. Layouts are kept for
// a while and shared: a text measured and drawn again is not shaped again
// (a change of the registered fonts lets them all go).
class TypeLayout {
public:
    TypeLayout(const QString& text, const TypeSetting& setting, double width = -1,
               Qt::Alignment alignment = Qt::AlignLeft, Qt::LayoutDirection direction = Qt::LeftToRight);

    QSizeF size() const { return m_laid->size; }
    int lineCount() const;
    void draw(QPainter& painter, const QPointF& topLeft) const;

    // How many layouts are kept.
    static constexpr int kKept = 1000;

private:
    struct Line {
        QList<QGlyphRun> runs;
        QPointF origin; // offset of the line's runs (digits that grew keep the alignment)
    };
    struct Laid {
        QList<Line> lines;
        QSizeF size;
    };
    static Laid lay(const QString& text, const TypeSetting& setting, double width, Qt::Alignment alignment,
                    Qt::LayoutDirection direction);

    std::shared_ptr<const Laid> m_laid;
};

} // namespace nv
