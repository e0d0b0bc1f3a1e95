// The card-like row of a paid door: a coin on its warm tile, a title over a
// line that wraps as it must, and the door's chip kept at the trailing end,
// on a rounded card of the mascot colours resting on a lip.
#pragma once

#include <QWidget>

namespace nv {

class QuobiText;

class NVPaidDoorRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 12, kCoin = 30, kTile = 40, kTileRadius = 12, kRadius = 18, kBorder = 2,
                           kLip = 3, kChipGap = 6;

    NVPaidDoorRow(const QString& title, const QString& line, QWidget* parent = nullptr);

    QWidget* coinTile() const { return m_tile; }
    QWidget* chip() const { return m_chip; }
    QuobiText* lineText() const { return m_line; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* m_tile = nullptr;
    QWidget* m_chip = nullptr;
    QuobiText* m_line = nullptr;
};

} // namespace nv
