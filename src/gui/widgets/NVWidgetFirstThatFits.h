// Shows exactly one of its children: the first whose height at the offered
// width is at most the offered height plus half a point, else the last. The
// large and extra-large widgets give it their levels of detail, fullest
// first, so detail drops level by level instead of shrinking. Asked for its
// size without a height, it answers with the first level; the level shown
// always takes its own natural height, running past the bottom when none fits.
#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class NVWidgetFirstThatFits : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kTolerance = 0.5;

    explicit NVWidgetFirstThatFits(QWidget* parent = nullptr);
    // Takes the child; the first added is the fullest.
    void addLevel(QWidget* level);
    int shownIndex() const { return m_shown; }

    // The pick over `count` levels whose natural heights at one width
    // `heightOf` measures, in order, stopping at the first that fits: no
    // offered height picks the first unmeasured; a height that is not a number
    // never fits; none that fits picks the last (the first of none is 0).
    static int pick(int count, const std::function<qreal(int)>& heightOf, std::optional<qreal> offered);
    // `measured` counts the levels measured.
    static int pick(const QList<qreal>& heights, std::optional<qreal> offered, int* measured = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal measured(QWidget* level, int width) const;
    void choose();
    QList<QWidget*> m_levels;
    int m_shown = -1;
};

} // namespace nv
