// The strip of key-figure tiles at the top of the progress page: one
// rounded tile per figure, in one line on a wide window and in two lines
// below the width the caller names. Money tiles are pressable when the
// caller gives an action.
#pragma once

#include "core/display/NVKPI.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace nv {

class NVKPIRow : public QWidget {
    Q_OBJECT
public:
    NVKPIRow(QList<NVKPI> kpis, qreal twoByTwoBelow, std::function<void(const NVKPI&)> onTap = {},
             QWidget* parent = nullptr);

    // The tiles of each line at a width.
    QList<QList<int>> linesAt(int width) const;
    QList<QWidget*> tiles() const { return m_tiles; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;
    bool event(QEvent* event) override;

private:
    void place();
    QList<NVKPI> m_kpis;
    qreal m_twoByTwoBelow;
    QList<QWidget*> m_tiles;
};

} // namespace nv
