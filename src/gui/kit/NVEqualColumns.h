// Lays its items out in equal columns, filling them row by row: `columns`
// columns when the width offered is at least `minWidth` and each column is
// as wide as every item's least width, else `narrowColumns` (at least one
// either way). Each row is as tall as its tallest item at the column's width.
#pragma once

#include <QLayout>
#include <QList>

namespace nv {

class NVEqualColumns : public QLayout {
    Q_OBJECT
public:
    NVEqualColumns(int columns, qreal minWidth, qreal spacing, int narrowColumns, QWidget* parent = nullptr);
    ~NVEqualColumns() override;

    // How many columns a width gets, and how wide each of n columns is.
    static int columnCount(int columns, int narrowColumns, qreal minWidth, qreal width);
    static qreal columnWidth(int count, qreal width, qreal spacing);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // How many columns a width inside the margins gets, the items' least widths heeded.
    int columnsAt(qreal width) const;
    // Lays the items in a width; places them too when `place` is set.
    qreal arrange(const QRect& rect, bool place) const;

    int m_columns;
    qreal m_minWidth;
    qreal m_spacing;
    int m_narrowColumns;
    QList<QLayoutItem*> m_items;
};

} // namespace nv
