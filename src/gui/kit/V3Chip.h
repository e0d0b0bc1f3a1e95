// A small chip of the third-generation screens: the text as given (never a
// key) on a capsule, in the given colours or `accentInk` on `softBlue`.
#pragma once

#include "gui/design/Color.h"

#include <QWidget>

#include <optional>

namespace nv {

class V3Chip : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 10, kPadV = 4;

    V3Chip(const QString& text, std::optional<Color> fill = std::nullopt, std::optional<Color> ink = std::nullopt,
           QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    QColor fillColor() const;
    QColor inkColor() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    QString m_text;
    std::optional<Color> m_fill, m_ink;
};

} // namespace nv
