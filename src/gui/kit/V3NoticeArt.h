// The picture band above a money notice: a darkened scene picture across the
// full width, a shade towards the bottom, and the mascot at the left with
// the phone's owner at the right standing on its bottom edge. Decoration
// only: hidden from screen readers.
#pragma once

#include <QImage>
#include <QWidget>

namespace nv {

class V3NoticeArt : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kQuobiWidth = 92, kOwnerWidth = 118, kSideInset = 20;
    static constexpr double kSceneOpacity = 0.6, kShade = 0.35;

    V3NoticeArt(const QString& background, const QString& quobi, qreal height, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_scene;
    QImage m_quobi;
    QImage m_owner;
    qreal m_height;
};

} // namespace nv
