/*
 * Lays out one line of icon, name and value, and the widget that fills its value slot.
 * MenuBarRowValue holds a label and a tag next to each other and shows one at a time: set picks
 * which, and text reads back the one on show. The owner hands those words to speak, so the row's
 * accessible name follows the value. Stacked or side by side is settled in the constructor, so a
 * change of orientation needs a new row. Sections that are not rows take the same side padding
 * from sectionLayout.
 */
#include "gui/shell/MenuBarRow.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateTag.h"

#include <QLabel>

namespace nv {

namespace {
constexpr NVTextStyle kFigure = sized(NV::Typography::figure, 14);
constexpr qreal kIcon = 14;
} // namespace

// Starts as an empty figure with the tag hidden, so text gives an empty string until the first
// set.
MenuBarRowValue::MenuBarRowValue(QWidget* parent) : QWidget(parent)
{
    auto* stack = nvHStack(0, {}, this);
    m_figure = NVDisplayText::productLabel(kFigure, NVRoleKey::text, false, this);
    m_figure->setObjectName(QStringLiteral("figure"));
    m_tag = new NVStateTag(NVTagState::of(NVTagState::Kind::open), std::nullopt, true, this);
    m_tag->setObjectName(QStringLiteral("tag"));
    // A long tag ("Closed until 17:30 tomorrow" at a large text size) wraps
    // inside the panel rather than widening it.
    m_tag->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    stack->addWidget(m_figure);
    stack->addWidget(m_tag);
    m_tag->hide();
}

void MenuBarRowValue::set(const MenuBarPanelFacts::RowValue& value)
{
    const bool figure = value.kind == MenuBarPanelFacts::RowValue::Kind::figure;
    m_figure->setVisible(figure);
    m_tag->setVisible(!figure);
    if (figure) {
        // The ink is set only when the money flag flips. m_money starts false, which matches the
        // plain text ink the label is built with, so a first figure that is not money needs no
        // call.
        if (m_money != value.money) {
            m_money = value.money;
            nvInk(m_figure, value.money ? NVRoleKey::money : NVRoleKey::text);
        }
        m_figure->setText(value.text);
    } else {
        m_tag->setState(value.tag, value.text.isEmpty() ? std::nullopt : std::optional<QString>(value.text));
    }
}

QString MenuBarRowValue::text() const
{
    // isVisibleTo asks whether the figure would show if this widget did. With isVisible the answer
    // would be false while the panel is still hidden, and a figure would be read as the tag.
    return m_figure->isVisibleTo(this) ? m_figure->text() : m_tag->shownText();
}

MenuBarRow::MenuBarRow(NVIconKind icon, const QString& name, QWidget* value, bool stacked, QWidget* parent)
    : QWidget(parent), m_name(name)
{
    auto* iconView = new NVIcon(icon, kIcon, false, true, this);
    iconView->setColor(NV::Role::text2);
    QLabel* title = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text, stacked, this);
    title->setObjectName(QStringLiteral("name"));
    title->setText(name);
    const qreal side = NV::Space::l;
    if (!stacked) {
        // The value at the trailing edge while it fits beside the name; a
        // long one ("Closed until 17:30 tomorrow") goes under it, so the row
        // never grows wider than the panel.
        auto* row = new NVRowLayout({0, NV::Space::s, NV::Space::xs}, this);
        row->setContentsMargins(int(side), int(NV::Space::xs), int(side), int(NV::Space::xs));
        row->setWordsWhole(true);
        auto* words = new QWidget(this);
        auto* line = nvHStack(NV::Space::m, {}, words);
        // Icon and name move into one holder, so the row layout sees two items, words and value,
        // and can only part them there.
        iconView->setParent(words);
        title->setParent(words);
        line->addWidget(iconView, 0, Qt::AlignVCenter);
        line->addWidget(title, 0, Qt::AlignVCenter);
        line->addStretch(1);
        row->addWidget(words);
        if (value)
            row->addWidget(value);
        setMinimumHeight(int(NV::Size::touchMin));
    } else {
        auto* column = nvVStack(NV::Space::xs, {side, NV::Space::s, side, NV::Space::s}, this);
        auto* top = nvHStack(NV::Space::m);
        top->addWidget(iconView, 0, Qt::AlignVCenter);
        top->addWidget(title, 1);
        column->addLayout(top);
        if (value)
            column->addWidget(value, 0, Qt::AlignLeading);
    }
    setAccessibleName(name);
}

void MenuBarRow::speak(const QString& valueText)
{
    // "TikTok" with "5 min" reads "TikTok, 5 min"; an empty value leaves the name alone, with no
    // trailing comma.
    setAccessibleName(valueText.isEmpty() ? m_name : m_name + QStringLiteral(", ") + valueText);
}

// The direction of the returned box depends on stacked, so a stretch added by the caller widens a
// row but pushes items down in a column.
QBoxLayout* MenuBarRow::sectionLayout(QWidget* host, bool stacked)
{
    const QMarginsF pad(NV::Space::l, NV::Space::m, NV::Space::l, NV::Space::m);
    if (stacked) {
        auto* column = nvVStack(NV::Space::xs, pad, host);
        column->setAlignment(Qt::AlignLeading);
        return column;
    }
    return nvHStack(NV::Space::m, pad, host);
}

} // namespace nv
