// The wallet page's two columns: side by side from 900 points of page
// width (the left exactly 420, the right the rest, at least 360), else one
// column of the left's pieces over the right's, at most 560 wide and
// centred. Each column takes the height its width needs, so nothing that
// wraps is ever cut, and no column is ever wider than the room it is given.
#pragma once

#include <QLayout>

#include <array>

namespace nv {

class WalletColumnsLayout : public QLayout {
public:
    struct Measures {
        qreal leftWidth = 420, rightMin = 360, gap = 24, narrowMax = 560, spacing = 16;
    };

    WalletColumnsLayout(QWidget* left, QWidget* right, Measures measures, QWidget* parent);
    ~WalletColumnsLayout() override;

    void setTwoColumns(bool two);
    bool twoColumns() const { return m_two; }

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Placed {
        QRect left, right;
    };
    Placed place(const QRect& rect) const;

    Measures m_m;
    std::array<QLayoutItem*, 2> m_items{};
    bool m_two = false;
};

} // namespace nv
