/*
 * Lays out text chips, each with an optional remove button, in a grid whose column count follows
 * the width. setItems() compares the new items with the old and calls rebuild() if needed, which
 * makes the chips, places them and tells the parent layout that the height may have changed.
 * columns() is used both by heightForWidth() and place(), so the reported height matches what is
 * drawn. The chips measure themselves with their own font, so updateFont() has to run before any
 * placing.
 */
#include "gui/focus/FlowChips.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVPressable.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/V3Theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

QColor chipInk(const QWidget* w)
{
    const NVViewEnv env = NVViewEnv::of(w);
    return env.resolve(env.quobiColors.accentInk);
}

// The button is 6 wider and higher than its glyph, which leaves 3 free on each side; the chip
// relies on that margin when it places the button. Half the side as ring radius makes the focus
// ring a circle.
class ChipRemove : public NVPressable {
public:
    explicit ChipRemove(QWidget* parent) : NVPressable(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(int(FlowChips::kGlyph + 6), int(FlowChips::kGlyph + 6));
        new NVFocusRing(this, {std::nullopt, 2, (FlowChips::kGlyph + 6) / 2});
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal g = FlowChips::kGlyph;
        NVSymbols::paint(p, QStringLiteral("xmark"), QRectF((width() - g) / 2, (height() - g) / 2, g, g), chipInk(this),
                         NVSymbols::Weight::bold);
    }
};

// One chip: its text cut to one line at the width its cell leaves, and the
// remove button after it.
class Chip : public QWidget {
public:
    Chip(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAccessibleName(text);
    }
    // Keeps a pointer only. The button is created as a child of the chip, so Qt deletes it with
    // the chip.
    void setButton(QAbstractButton* button) { m_button = button; }
    QAbstractButton* button() const { return m_button; }

    // The width at which the text needs no cutting: padding, text, and the gap and button if there
    // is one. Rounding up keeps a fractional text width from losing its last letter.
    qreal naturalWidth() const
    {
        const qreal text = QFontMetricsF(font()).horizontalAdvance(m_text);
        return std::ceil(FlowChips::kPadH * 2 + text + (m_button ? FlowChips::kPartGap + m_button->width() : 0));
    }
    qreal naturalHeight() const
    {
        const qreal line = QFontMetricsF(font()).height();
        return std::ceil(FlowChips::kPadV * 2 + std::max(line, m_button ? qreal(m_button->height()) : 0.0));
    }
    void updateFont() { setFont(v3Setting(QuobiTokens::Typography::label, this).font()); }
    QString shownText() const { return m_shown; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // Moves the button 3 into the right padding, the empty margin around its glyph, so that
        // the visible cross and not the button's edge ends at the padding.
        if (m_button)
            m_button->move(int(width() - FlowChips::kPadH - m_button->width() + 3),
                           (height() - m_button->height()) / 2);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const NVViewEnv env = NVViewEnv::of(this);
        NVSurface::fill(p, QRectF(rect()), height() / 2.0, env.resolve(env.quobiColors.softBlue));
        // Gives the text the same 3 back, so a chip at its natural width has a little room to
        // spare.
        const qreal room = width() - FlowChips::kPadH * 2 - (m_button ? FlowChips::kPartGap + m_button->width() - 3 : 0);
        // The cut text is worked out during painting, so shownText() is empty before the first
        // paint and follows a new width only after a repaint.
        m_shown = QFontMetricsF(font()).elidedText(m_text, Qt::ElideRight, room);
        p.setFont(font());
        p.setPen(chipInk(this));
        NVPaintedText::draw(p, QRectF(FlowChips::kPadH, 0, room, height()), Qt::AlignVCenter | Qt::AlignLeft, m_shown,
                            this);
    }

private:
    QString m_text;
    QString m_shown;
    QAbstractButton* m_button = nullptr;
};

} // namespace

// n columns have n - 1 gaps, so one gap is added to the width before dividing. With a minimum of
// 100 and a gap of 10, width 320 gives 330 / 110 = 3 columns of (320 - 20) / 3 = 100. Width 80
// still gives one column of 100, wider than the space.
FlowChips::Columns FlowChips::columns(qreal width)
{
    const int n = std::max(1, int(std::floor((width + kGap) / (kMinColumn + kGap))));
    return {n, std::max(kMinColumn, (width - kGap * (n - 1)) / n)};
}

FlowChips::FlowChips(QWidget* parent) : QWidget(parent)
{
    // Its height is the one at its width: a fixed height would be the hint's single row.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setVisible(false);
}

// Equal items keep their chips, and with them the focus. The callbacks are replaced in any case,
// and the buttons look up m_onRemove when clicked, so they call the new one without a rebuild.
// Whether onRemove is set at all counts as a difference, because it decides if the chips have
// buttons.
void FlowChips::setItems(const QList<Item>& items, RemoveLabel removeLabel, OnRemove onRemove)
{
    const bool same = items == m_items && bool(onRemove) == bool(m_onRemove);
    m_removeLabel = std::move(removeLabel);
    m_onRemove = std::move(onRemove);
    if (same && m_chips.size() == items.size())
        return;
    m_items = items;
    rebuild();
}

QList<QWidget*> FlowChips::chips() const
{
    QList<QWidget*> out;
    for (const QPointer<QWidget>& c : m_chips)
        out.append(c);
    return out;
}

// Gives null for an index out of range, a chip already deleted and a chip without a button. The
// cast holds because rebuild() puts nothing but Chip objects into m_chips.
QAbstractButton* FlowChips::removeButton(int index) const
{
    if (index < 0 || index >= m_chips.size() || !m_chips[index])
        return nullptr;
    return static_cast<Chip*>(m_chips[index].data())->button();
}

void FlowChips::rebuild()
{
    // The keyboard stays near the chip it removed.
    int focused = -1;
    // The focused index has to be found before the chips are deleted, as their buttons go with
    // them.
    for (int i = 0; i < m_chips.size(); ++i) {
        if (QAbstractButton* b = removeButton(i); b && b->hasFocus())
            focused = i;
    }
    for (const QPointer<QWidget>& c : m_chips)
        delete c;
    m_chips.clear();
    for (const Item& item : m_items) {
        auto* chip = new Chip(item.text, this);
        chip->updateFont();
        if (m_onRemove) {
            auto* button = new ChipRemove(chip);
            const QString label = m_removeLabel ? m_removeLabel(item.text) : item.text;
            button->setAccessibleName(label);
            button->setToolTip(label);
            connect(button, &QAbstractButton::clicked, this, [this, id = item.id] {
                if (m_onRemove)
                    m_onRemove(id);
            });
            chip->setButton(button);
        }
        chip->show();
        m_chips.append(chip);
    }
    setVisible(!m_items.isEmpty());
    place();
    updateGeometry();
    if (focused >= 0 && !m_chips.isEmpty()) {
        // The same index now holds the chip that followed the removed one. Removing the last of
        // four, index 3, leaves three chips, and the focus goes to index 2.
        if (QAbstractButton* b = removeButton(std::min(focused, int(m_chips.size()) - 1)))
            b->setFocus(Qt::TabFocusReason);
    }
}

// All rows share the height of the tallest chip; without chips it is 0.
qreal FlowChips::rowHeight() const
{
    qreal h = 0;
    for (const QPointer<QWidget>& c : m_chips)
        h = std::max(h, static_cast<Chip*>(c.data())->naturalHeight());
    return h;
}

int FlowChips::heightForWidth(int width) const
{
    // Without this, no rows would count as -1 gaps and give a negative height.
    if (m_items.isEmpty())
        return 0;
    const Columns cols = columns(width);
    // Rounds up: 7 chips in 3 columns give (7 + 2) / 3 = 3 rows, with 2 gaps between them.
    const int rows = int((m_chips.size() + cols.count - 1) / cols.count);
    return int(std::ceil(rows * rowHeight() + (rows - 1) * kGap));
}

// Its height at a width is heightForWidth's: the hints ask for one row, so
// a narrow guess never makes a column taller than what the chips draw.
QSize FlowChips::sizeHint() const
{
    return minimumSizeHint();
}

QSize FlowChips::minimumSizeHint() const
{
    return {int(kMinColumn), m_items.isEmpty() ? 0 : int(std::ceil(rowHeight()))};
}

// Fills the grid row by row: with 3 columns, index 4 lands in row 1, column 1. A chip takes its
// natural width but no more than its column, where its text is then cut, and is centred in the
// height of its row.
void FlowChips::place()
{
    const Columns cols = columns(width());
    const qreal rowH = rowHeight();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < m_chips.size(); ++i) {
        auto* chip = static_cast<Chip*>(m_chips[i].data());
        const int row = i / cols.count, col = i % cols.count;
        const qreal w = std::min(chip->naturalWidth(), cols.width);
        const qreal h = chip->naturalHeight();
        qreal x = col * (cols.width + kGap);
        // Mirrors the position for right-to-left layouts: a chip 80 wide at x 0 in a width of 300
        // moves to 220.
        if (rtl)
            x = width() - x - w;
        chip->setGeometry(QRectF(x, row * (rowH + kGap) + (rowH - h) / 2, w, h).toRect());
    }
}

void FlowChips::resizeEvent(QResizeEvent*)
{
    place();
}

bool FlowChips::event(QEvent* event)
{
    // The fonts come first, since place() and the size hints measure with them. The event still
    // goes on to QWidget.
    if (NVScope::isChange(this, event)) {
        for (const QPointer<QWidget>& c : m_chips)
            static_cast<Chip*>(c.data())->updateFont();
        place();
        updateGeometry();
    }
    return QWidget::event(event);
}

} // namespace nv
