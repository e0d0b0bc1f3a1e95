// One of the mascot's pictures by name (from the mascot's picture store), fitted or filling its frame with its
// aspect kept. A name without a picture draws nothing: a framed art keeps its
// place, empty. Decorative, so hidden from assistive technologies.
#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

namespace nv {

class QuobiArt : public QWidget {
    Q_OBJECT
public:
    // A missing width or height is left to the surrounding layout.
    QuobiArt(const QString& name, std::optional<qreal> width, std::optional<qreal> height, bool fill,
             QWidget* parent = nullptr);

    QString name() const { return m_name; }
    bool hasPicture() const { return m_picture != nullptr; }
    // The picture as kept: with a fixed frame, no larger than it is drawn.
    QImage picture() const { return m_picture ? m_picture->image : QImage(); }

    QSize sizeHint() const override;
    // Clipped to a rounded frame with continuous corners (a line's icon).
    void setCornerRadius(qreal radius);

protected:
    // With the picture's size (QuobiImages::size) already read by the caller.
    QuobiArt(const QString& name, const std::optional<QSize>& natural, std::optional<qreal> width,
             std::optional<qreal> height, bool fill, QWidget* parent);

    void paintEvent(QPaintEvent*) override;

public:
    // A picture as kept for arts of one name drawn at one size.
    struct Kept {
        QImage image;
        bool reduced = false;
    };

private:
    // The pixel size the picture is drawn at in a frame on a screen.
    QSizeF drawnPixels(const QSizeF& frame, qreal ratio) const;

    QString m_name;
    QSize m_natural; // the picture's own size
    std::optional<qreal> m_width, m_height;
    bool m_fill;
    qreal m_radius = 0;
    std::shared_ptr<const Kept> m_picture;
};

// The square art of a sheet: fitted into `size` by `size`, its place kept.
QuobiArt* quobiSheetArt(const QString& name, qreal size, QWidget* parent = nullptr);

} // namespace nv
