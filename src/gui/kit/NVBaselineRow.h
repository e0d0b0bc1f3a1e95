// A row of kit texts that stand on one first baseline: a figure and the words
// after it ("11 days free"). A box layout's baseline alignment centres its
// items instead, so a large figure beside smaller words reads as a
// superscript. Texts without stretch keep their natural width; those with
// stretch share the rest and may wrap below their first line.
#pragma once

#include <QLayout>
#include <QList>

namespace nv {

class NVRunsText;

class NVBaselineRow : public QLayout {
    Q_OBJECT
public:
    explicit NVBaselineRow(int spacing = 6, QWidget* parent = nullptr);
    ~NVBaselineRow() override;

    void addText(NVRunsText* text, int stretch = 0);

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

private:
    struct Entry {
        QLayoutItem* item;
        int stretch;
    };
    // Each shown text's place within `r`; the row's height is their lowest bottom.
    QList<QRect> place(const QRect& r) const;

    QList<Entry> m_entries;
};

} // namespace nv
