// The track and knob of an on/off switch as the skin draws them: a 50 by 30
// capsule, leaf green when on and the free world's track colour when off,
// with a white knob at its leading end when off and its trailing end when
// on. The widget that shows a switch owns one and paints it; the knob
// glides to its new end unless motion is reduced. It is only a picture: the
// control around it does the speaking.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/QuobiTokens.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariantAnimation>

class QPainter;
class QWidget;

namespace nv {

struct NVViewEnv;

class QuobiSwitchTrack : public QObject {
    Q_OBJECT
public:
    static constexpr qreal kWidth = QuobiTokens::Size::switchWidth;
    static constexpr qreal kHeight = QuobiTokens::Size::switchHeight;
    static constexpr qreal kKnob = QuobiTokens::Size::switchKnob;

    // `host` is drawn again while the knob moves.
    explicit QuobiSwitchTrack(QWidget* host);

    bool isOn() const { return m_on; }
    // Moves the knob to the new end: at once under reduced motion.
    void setOn(bool on, bool reduceMotion);
    // Where the knob is: 0 at the off end, 1 at the on end.
    qreal position() const { return m_position; }
    bool moving() const { return m_move.state() == QAbstractAnimation::Running; }

    // Draws the track centred in `frame` at the knob's current position.
    void paint(QPainter& p, const QRectF& frame, const NVViewEnv& env) const;
    static void paint(QPainter& p, const QRectF& frame, qreal position, const NVViewEnv& env);
    // The 50 by 30 track centred in a frame.
    static QRectF trackIn(const QRectF& frame);

private:
    QPointer<QWidget> m_host;
    bool m_on = false;
    qreal m_position = 0;
    QVariantAnimation m_move;
};

} // namespace nv
