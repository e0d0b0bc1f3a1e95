/*
 * Lays a pressable row out as two labels with a stretch between them and paints nothing of its
 * own, so the labels are the whole look. The labels let the mouse through, so a press on either
 * lands on the row, and the row carries their words as its own text and accessible name.
 */
#include "gui/support/TicketRow.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"

#include <QLabel>

namespace nv {

namespace {

QLabel* part(const QString& text, const NVTextStyle& style, NVRoleKey ink, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Shown as typed: with Qt's automatic format, a text that looks like HTML would be rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    nvType(label, style);
    nvInk(label, ink);
    return label;
}

} // namespace

TicketRow::TicketRow(const QString& title, const QString& state, QWidget* parent) : NVPressable(parent)
{
    auto* row = nvHStack(8, {}, this);
    m_title = part(title, NV::Typography::bodyDesktop, NVRoleKey::text, this);
    m_state = part(state, NV::Typography::callout, NVRoleKey::text2, this);
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_state, 0, Qt::AlignVCenter);
    setText(title);
    setAccessibleName(title + QStringLiteral(", ") + state);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new NVFocusRing(this, {std::nullopt, 2, 6});
}

void TicketRow::paintEvent(QPaintEvent*)
{
    // A plain button: its labels are all it shows.
}

} // namespace nv
