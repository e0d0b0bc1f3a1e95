// The product's on/off switch: a row with its label at the leading edge and
// the skin's switch track at the trailing edge. A click anywhere on the row,
// or Space, flips it; disabled it dims to half and stays as it is. It reads
// as a check box. Without a label it is only the track (the trailing switch
// of a settings row); name it for assistive technologies with
// setAccessibleName. The value is the button's checked state: toggled()
// reports every change.
#pragma once

#include <QAbstractButton>

namespace nv {

class NVFocusRing;
class QuobiSwitchTrack;
struct NVViewEnv;

class NVSwitch : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal kGap = 12;       // between the label, the space and the track
    static constexpr qreal kMinSpace = 8;   // the least room between label and track
    static constexpr qreal kDisabledOpacity = 0.5;
    static constexpr qreal kRingWidth = 2;
    static constexpr qreal kRingRadius = 15;

    explicit NVSwitch(const QString& label = {}, QWidget* parent = nullptr);

    // Where the track sits, in the switch's coordinates.
    QRectF trackRect() const;
    // The knob's place: 0 at the off end, 1 at the on end (moves while it glides).
    qreal knobPosition() const;
    bool focusRingShown() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSizeF labelSize(const NVViewEnv& env, qreal width) const;
    qreal labelRoom(qreal width) const;

    QuobiSwitchTrack* m_track;
    NVFocusRing* m_ring;
};

} // namespace nv
