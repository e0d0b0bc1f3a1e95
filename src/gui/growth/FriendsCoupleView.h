// The friends page's small scene: the couple on a branch before the home
// background. It breathes while nothing happens; a click (or Space or
// Return, since it is a button to screen readers) plays the couple's cues
// through the page's own stage: a squash, two sounds, six hearts and the
// `lovebirds` secret, found once. It draws frames only while a hop or
// hearts are under way and the application's scenes can be seen.
#pragma once

#include "core/l10n/QuobiWords.h"

#include <QTimer>
#include <QWidget>

namespace nv {

class SceneStage;

class FriendsCoupleView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kHeight = 200, kCoupleWidth = 220, kRadius = 22;
    static constexpr QPointF kHeartsFrom{110, 50};
    static inline const QString kBackground = QStringLiteral("bg_12_home_branch_day");

    FriendsCoupleView(const QString& image, const QuobiWords& label, SceneStage& stage, QWidget* parent = nullptr);

    void tapCouple();
    void setReduceMotion(bool on);
    // Whether frames are being drawn now.
    bool animating() const { return m_frames.isActive(); }
    // The couple's picture rectangle inside the view.
    QRectF coupleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followStage();

    QString m_image;
    SceneStage& m_stage;
    QTimer m_frames;
    QTimer m_breath;
    double m_born;
    bool m_reduceMotion = false;
};

} // namespace nv
