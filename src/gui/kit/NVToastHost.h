// Shows the toast centre's current toast at the bottom of a window, above
// everything else in it: 24 points from the bottom edge, centred. A toast
// fades in rising 8 points and fades out sinking 8 points; with reduced
// motion it only fades, quicker. A newer toast takes the place of the
// shown one in the same view.
#pragma once

#include "core/kit/NVToastCenter.h"
#include "gui/kit/NVToastView.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace nv {

class NVToastHost : public QObject {
    Q_OBJECT
public:
    static constexpr qreal kBottom = 24;
    static constexpr qreal kRise = 8;

    // Attaches a host to a window's root widget (one per window).
    static NVToastHost* attach(QWidget* root, NVToastCenter& center = NVToastCenter::shared());

    // The toast view while one is shown or leaving; none otherwise.
    NVToastView* view() const { return m_view; }
    // Places the view without waiting for the animation (tests, pictures).
    void finishAnimation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NVToastHost(QWidget* root, NVToastCenter& center);
    void follow();
    void place();
    void animateTo(qreal end);

    QPointer<QWidget> m_root;
    NVToastCenter& m_center;
    QPointer<NVToastView> m_view;
    QVariantAnimation m_motion;
    qreal m_progress = 0;
};

} // namespace nv
