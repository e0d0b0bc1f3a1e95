// The common ground of the kit's grid layouts: children placed in rows
// whose cells an arrangement decides for the width at hand, each row as
// tall as its tallest child measured at its cell's width (every row as tall
// as the tallest with uniform heights). Height follows width, and every pass
// measures the children anew.
#pragma once

#include <QLayout>
#include <QList>

namespace nv {

class NVRowsLayout : public QLayout {
    Q_OBJECT
public:
    struct Cell {
        int index = 0; // the child's position among all children
        qreal x = 0;   // from the left edge
        qreal width = 0;
        bool operator==(const Cell&) const = default;
    };
    using Row = QList<Cell>;

    explicit NVRowsLayout(QWidget* parent = nullptr);
    ~NVRowsLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return int(m_items.size()); }

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

    // The rows for a width, and each row's height there.
    virtual QList<Row> arrange(qreal width) const = 0;
    QList<qreal> rowHeights(const QList<Row>& rows) const;

protected:
    // The width used when nobody offers one, the gap between rows, and
    // whether every row takes the tallest row's height.
    virtual qreal openWidth() const = 0;
    virtual qreal rowGap() const = 0;
    virtual bool uniformHeights() const { return false; }

private:
    qreal contentHeight(qreal width) const;
    QList<QLayoutItem*> m_items;
};

} // namespace nv
