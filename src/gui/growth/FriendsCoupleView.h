// The friends page's small scene: the couple on a branch before the home
// background. It breathes while nothing happens, unless motion is reduced
// (the desktop's setting or a forced one above it); a click (or Space or
// Return, since it is a button to screen readers) plays the couple's cues
// through the page's own stage: a squash, two sounds, six hearts and the
// `lovebirds` secret, found once. It draws frames only while the page can be
// seen: the breath a few times a second, a hop or hearts at full rate.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "gui/kit/NVAccessible.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace nv {

class NVMotionReader;
class SceneStage;

class FriendsCoupleView : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kHeight = 200, kCoupleWidth = 220, kRadius = 22;
    static constexpr QPointF kHeartsFrom{110, 50};
    static const QString kBackground;

    FriendsCoupleView(const QString& image, const QuobiWords& label, SceneStage& stage, QWidget* parent = nullptr);

    void tapCouple();
    bool motionReduced() const;
    // Whether hop or heart frames are being drawn now.
    bool animating() const { return m_frames.isActive(); }
    // Whether the idle breath is being drawn now.
    bool breathing() const { return m_breath.isActive(); }
    // The couple's picture rectangle, centred in the view; it alone takes clicks.
    QRectF coupleRect() const;

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    bool accessiblePressable() const override { return true; }
    void accessiblePress() override { tapCouple(); }
    bool accessibleLeaf() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followStage();
    // The part a breath frame changes: the couple with room for its sway.
    QRect breathRect() const;
    const QPixmap& backdrop();

    QString m_image;
    SceneStage& m_stage;
    NVMotionReader* m_motion = nullptr;
    QTimer m_frames;
    QTimer m_breath;
    QPixmap m_backdrop;
    double m_born;
};

} // namespace nv
