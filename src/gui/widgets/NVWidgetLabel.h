// A widget text in one colour and style, on one line or wrapped over at most
// `lines` lines. Where it does not fit its box it first shrinks, down to its
// least scale, and is then cut after a whole word with "…". Widget texts come
// ready-made from the snapshot and are plain text, never markup. Screen
// readers pass it by: the widget's summary speaks for its texts.
#pragma once

#include "gui/design/NVTextStyle.h"
#include "gui/kit/NVAccessible.h"

#include <QColor>
#include <QFont>
#include <QLabel>

namespace nv {

class NVWidgetLabel : public QLabel, public NVAccessibleSource {
    Q_OBJECT
    // What the label draws in its box now, its lines joined by "\n": a text it
    // shortened itself ends in "…" on purpose.
    Q_PROPERTY(QString drawnText READ drawnText)
public:
    NVWidgetLabel(const QString& text, const NVTextStyle& style, const QColor& color, int lines, QWidget* parent = nullptr);
    // A text in a font of its own, sized by the caller: the window's text size
    // does not change it.
    NVWidgetLabel(const QString& text, const QFont& font, const QColor& color, int lines, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    // The lines drawn for `text` at `width`: wrapped over at most `lines`, the last one
    // cut after a whole word with "…" when the text runs on.
    static QStringList shownLines(const QString& text, const QFont& font, qreal width, int lines);
    // How far the text may shrink before it is cut: 0.8 unless set.
    void setLeastScale(qreal scale);

    struct Drawn {
        QFont font;
        QStringList lines;
    };
    // The font and lines a text of at most `lines` lines is drawn in a box of
    // `size`: the largest scale at which it fits whole, in width and in height,
    // else `leastScale` and the text cut.
    static Drawn fit(const QString& text, const QFont& font, QSize size, int lines, qreal leastScale);
    // The same for the label's own text, lines and least scale.
    Drawn drawnIn(QSize size) const;
    QString drawnText() const;

    QAccessible::Role accessibleRole() const override { return QAccessible::NoRole; }
    void addAccessibleState(QAccessible::State& state) const override { state.invisible = true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NVWidgetLabel(const QString& text, const QColor& color, int lines, QWidget* parent);

    // The text fits whole in `width` at `font` over at most `lines` lines.
    static bool fitsWhole(const QString& text, const QFont& font, qreal width, int lines);
    // How many of at most `lines` lines a box `height` high holds at `font`, at least one.
    static int linesIn(int height, const QFont& font, int lines);

    int m_lines;
    qreal m_leastScale = 0.8;
};

} // namespace nv
