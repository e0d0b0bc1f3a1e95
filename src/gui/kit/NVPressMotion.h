// How far a pressed button sinks and how it glides there and back. A button
// keeps one and draws its face or label moved down by offset(); the motion
// follows the button's pressed state and its enabled state by itself. Under
// reduced motion a pressed button stays where it is, unless its look asks
// to move regardless (gliding, or jumping straight to its place).
#pragma once

#include "gui/design/Animation.h"

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

class QAbstractButton;

namespace nv {

class NVPressMotion : public QObject {
    Q_OBJECT
public:
    struct Spec {
        qreal depth = 0;
        Animation animation;
        bool stillUnderReducedMotion = true;
        // When the look moves under reduced motion: glide there, or jump.
        bool glideUnderReducedMotion = true;
    };

    NVPressMotion(QAbstractButton* button, Spec spec);

    qreal offset() const { return m_offset; }
    // The depth a look asks for changed (another button style).
    void setDepth(qreal depth);
    // Glides towards where the button's state says the face belongs.
    void follow();

Q_SIGNALS:
    // The offset changed.
    void moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QAbstractButton> m_button;
    Spec m_spec;
    qreal m_offset = 0;
    QVariantAnimation m_glide;
};

} // namespace nv
