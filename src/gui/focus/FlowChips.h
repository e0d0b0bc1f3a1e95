// A short list of texts as capsule chips in a grid of equal cells, each chip
// optionally with a small remove button. It never changes the list: a press
// of a remove button is reported with the chip's id, and the caller passes
// the new list. An empty list takes no space.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace nv {

class FlowChips : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kMinColumn = 120, kGap = 6, kPadH = 10, kPadV = 5, kPartGap = 4, kGlyph = 9;

    struct Item {
        QString id;
        QString text;
        bool operator==(const Item&) const = default;
    };
    struct Columns {
        int count = 1;
        qreal width = 0;
        bool operator==(const Columns&) const = default;
    };
    using RemoveLabel = std::function<QString(const QString& text)>;
    using OnRemove = std::function<void(const QString& id)>;

    // Adaptive columns at least 120 points wide, 6 apart, sharing the width.
    static Columns columns(qreal width);

    explicit FlowChips(QWidget* parent = nullptr);

    // Without onRemove no chip has a button.
    void setItems(const QList<Item>& items, RemoveLabel removeLabel, OnRemove onRemove);
    const QList<Item>& items() const { return m_items; }
    // The chips in list order, and a chip's remove button (none without onRemove).
    QList<QWidget*> chips() const;
    QAbstractButton* removeButton(int index) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void rebuild();
    void place();
    qreal rowHeight() const;

    QList<Item> m_items;
    RemoveLabel m_removeLabel;
    OnRemove m_onRemove;
    QList<QPointer<QWidget>> m_chips;
};

} // namespace nv
