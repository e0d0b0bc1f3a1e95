// The glue between the kit's layout arithmetic (NVLayoutMath) and Qt: a
// layout that measures its visible items (ideal size, height for a width),
// asks a pure function for its size and their frames, and places them.
// NVSplitLayout, NVRowLayout and NVFlowLayout say only which function.
#pragma once

#include "gui/kit/NVLayoutMath.h"

#include <QLayout>
#include <QList>

#include <optional>

namespace nv {

class NVMeasuredLayout : public QLayout {
    Q_OBJECT
public:
    explicit NVMeasuredLayout(QWidget* parent = nullptr);
    ~NVMeasuredLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    void setGeometry(const QRect& rect) override;

protected:
    // The visible items, measured.
    QList<NVLayoutMath::Measured> measured() const;
    // Size for a width of the inner area (none: the ideal query) and frames in it.
    virtual QSizeF innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const = 0;
    virtual QList<QRectF> innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const = 0;
    // The narrowest the inner area may get.
    virtual qreal innerMinimumWidth(const QList<NVLayoutMath::Measured>&) const { return 0; }

private:
    QList<QLayoutItem*> visibleItems() const;
    QList<QLayoutItem*> m_items;
};

} // namespace nv
