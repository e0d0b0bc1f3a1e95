// Shows the first of several arrangements of the same content whose ideal
// size fits the space it is given (a row of buttons, else a column, else a
// short form); the last one when none fits.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace nv {

class NVFirstThatFits : public QWidget {
    Q_OBJECT
public:
    explicit NVFirstThatFits(Qt::Orientations axes = Qt::Horizontal, QWidget* parent = nullptr);

    // Takes the arrangement as a child; the first added is preferred.
    void addArrangement(QWidget* arrangement);
    int shownIndex() const { return m_shown; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void choose();
    Qt::Orientations m_axes;
    QList<QPointer<QWidget>> m_arrangements;
    int m_shown = -1;
};

} // namespace nv
