// The picture band above a money notice: a darkened scene picture across the
// full width, a shade towards the bottom, and the mascot at the left with
// the phone's owner at the right standing on its bottom edge. Decoration
// only: hidden from screen readers. When it first comes on screen the
// figures come in: the mascot grows from its feet while the owner slides in
// from the right, both fading in on a spring-like curve; with reduced motion
// they only fade in.
#pragma once

#include <QImage>
#include <QVariantAnimation>
#include <QWidget>

namespace nv {

class V3NoticeArt : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kQuobiWidth = 92, kOwnerWidth = 118, kSideInset = 20;
    static constexpr double kSceneOpacity = 0.6, kShade = 0.35;
    static constexpr double kStartScale = 0.3;
    static constexpr qreal kStartOffset = 180;
    static constexpr int kSpringDelayMs = 50, kFadeMs = 250;

    V3NoticeArt(const QString& background, const QString& quobi, qreal height, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // 0 before the figures came in, 1 once they are in.
    double shownShare() const { return m_in; }
    bool entering() const { return m_entrance.state() == QAbstractAnimation::Running; }
    bool entranceReduced() const { return m_reduced; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;

private:
    QImage m_scene;
    QImage m_quobi;
    QImage m_owner;
    qreal m_height;
    double m_in = 0;
    bool m_started = false;
    bool m_reduced = false;
    QVariantAnimation m_entrance;
};

} // namespace nv
