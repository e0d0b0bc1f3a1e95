// A widget text in one colour and style: one line cut with an ellipsis, or
// wrapped over at most `lines` lines. Widget texts come ready-made from the
// snapshot and are plain text, never markup. Screen readers pass it by: the
// widget's summary speaks for its texts.
#pragma once

#include "gui/design/NVTextStyle.h"
#include "gui/kit/NVAccessible.h"

#include <QColor>
#include <QLabel>

namespace nv {

class NVWidgetLabel : public QLabel, public NVAccessibleSource {
    Q_OBJECT
public:
    NVWidgetLabel(const QString& text, const NVTextStyle& style, const QColor& color, int lines, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    // The lines drawn for `text` at `width`: wrapped over at most `lines`, the last one
    // ending in "…" when the text runs on.
    static QStringList shownLines(const QString& text, const QFont& font, qreal width, int lines);
    // A shorter way to say it, drawn instead when the text would be cut at the width.
    void setShorter(const QString& shorter);
    // What is drawn at `width`: the text, or the shorter one where the text does not fit.
    QString fitting(qreal width) const;

    QAccessible::Role accessibleRole() const override { return QAccessible::NoRole; }
    void addAccessibleState(QAccessible::State& state) const override { state.invisible = true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_lines;
    QString m_shorter;
};

} // namespace nv
