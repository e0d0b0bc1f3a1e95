// One mascot picture from the scene cache, fitted to or filling the space it
// is given at its own proportions. Decoration: hidden from accessibility,
// and a missing picture leaves the space clear, so nothing jumps.
#pragma once

#include <QWidget>

namespace nv {

class ScenePicture : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { fit, fill };

    ScenePicture(const QString& name, ContentMode mode, QWidget* parent = nullptr);

    bool hasPicture() const;
    // Where the picture is drawn inside the widget.
    QRectF pictureRect() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_name;
    ContentMode m_mode;
};

} // namespace nv
