// How strict one category is: six levels, 0 to 5, along a horizontal track.
// A click or drag sets the level of the sixth of the width under the pointer;
// arrows, Page Up/Down, Home and End step it; screen readers see a slider over
// 0 to 5 whose value is the spoken level. The level lives with the caller: the
// rail hands every change to `set` and shows what it is given next.
#pragma once

#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace nv {

class NVFocusRing;

class NVSetupRail : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kKnob = 26, kKnobBorder = 3, kDot = 4, kRingRadius = 8, kRingWidth = 2;
    static constexpr int kLevels = 6;

    using Spoken = std::function<QString(int level)>;
    using Set = std::function<void(int level)>;

    NVSetupRail(const QString& name, int level, Spoken spoken, Set set, QWidget* parent = nullptr);

    int level() const { return m_level; }
    // Shows a level the caller now holds; it moves there smoothly unless a drag
    // is on or motion is reduced.
    void setLevel(int level);
    bool dragging() const { return m_dragging; }
    QString spokenValue() const;
    // What a screen reader's set value becomes: rounded, halves away from zero, and clamped.
    void setFromAssistant(double value);

    // The rail's geometry for a width: the segment length and the centre of level i.
    static qreal segment(qreal width);
    static qreal centreX(qreal width, int level);
    // The level a pointer at x stands for in a rail of that width.
    static int levelAt(qreal x, qreal width);
    // Where the knob stands now, in levels (between two while it moves).
    qreal shownLevel() const { return m_shown; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void hand(int level);

    Spoken m_spoken;
    Set m_set;
    int m_level;
    qreal m_shown;
    bool m_dragging = false;
    QVariantAnimation* m_motion;
    NVFocusRing* m_ring;
};

} // namespace nv
