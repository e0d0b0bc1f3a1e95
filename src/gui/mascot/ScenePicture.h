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

    void setName(const QString& name);
    const QString& name() const { return m_name; }
    bool hasPicture() const;
    // Drawn without colour at 35 %, for what is not reached yet.
    void setFaded(bool faded);
    bool faded() const { return m_faded; }
    // Where the picture is drawn inside the widget.
    QRectF pictureRect() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_name;
    ContentMode m_mode;
    bool m_faded = false;
};

} // namespace nv
