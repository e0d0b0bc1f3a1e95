// A setup category's glyph in a colour, scaled from its 24 by 24 space to
// the smaller side of the widget; an unknown id draws nothing.
#pragma once

#include <QColor>
#include <QWidget>

namespace nv {

class NVSetupGlyph : public QWidget {
    Q_OBJECT
public:
    NVSetupGlyph(const QString& id, qreal size, const QColor& color, QWidget* parent = nullptr);

    // The glyph as an SVG document; empty for an unknown id.
    static QByteArray svg(const QString& id, const QColor& color);

    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_id;
    QColor m_color;
};

} // namespace nv
