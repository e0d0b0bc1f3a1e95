/*
 * Fills a row once, in its constructor; there is no setter, so a changed figure needs a new row.
 * The label takes the spare width, which keeps the figure at the trailing edge.
 */
#include "gui/today/NVFactRow.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVDottedRule.h"
#include "gui/kit/NVStack.h"
#include "gui/today/TodayText.h"

#include <QLabel>

namespace nv {

NVFactRow::NVFactRow(const QString& label, const QString& value, const std::optional<QString>& spoken, bool money,
                     bool last, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.factRow"));
    auto* column = nvVStack(0, {}, this);
    auto* row = nvHStack(kSpacing, {0, kPadV, 0, kPadV});
    column->addLayout(row);
    m_label = TodayText::label(NV::Typography::callout, NVRoleKey::text2, true, this);
    m_label->setText(label);
    m_value = TodayText::label(NV::Typography::figure, money ? NVRoleKey::money : NVRoleKey::text, true, this);
    m_value->setText(value);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignTop);
    row->addWidget(m_label, 1, Qt::AlignTop);
    row->addSpacing(int(kSpacerMin));
    row->addWidget(m_value, 0, Qt::AlignTop);
    // The last row leaves the rule pointer null, which is what hasRule() tests.
    if (!last) {
        m_rule = new NVDottedRule(NV::Role::hairline, {1, 2}, 1, this);
        column->addWidget(m_rule);
    }
    // One element for a screen reader; the parts say nothing of their own.
    setAccessibleName(label + QStringLiteral(": ") + spoken.value_or(value));
    // A space is used because Qt falls back to a label's own text when its accessible name is
    // empty, and the figure would then be announced twice.
    m_label->setAccessibleName(QStringLiteral(" "));
    m_value->setAccessibleName(QStringLiteral(" "));
}

} // namespace nv
