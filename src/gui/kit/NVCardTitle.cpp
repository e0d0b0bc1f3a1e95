/*
 * Builds a card's heading row from one heading text and an optional eyebrow chip, both held by a
 * row layout that sets them side by side or stacked. The width that decides between the two comes
 * from the heading's ideal width, so it is measured at construction and again when the scope
 * changes or the widget is polished.
 */
#include "gui/kit/NVCardTitle.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

namespace nv {

QString NVCardTitle::heading(const QString& title, const std::optional<QString>& italic)
{
    // An italic that is present but empty still adds the dot; "A" with "B" reads "A · B".
    return italic ? title + QStringLiteral(" \u00B7 ") + *italic : title;
}

NVCardTitle::NVCardTitle(const QString& title, const std::optional<QString>& italic,
                         const std::optional<QString>& eyebrow, QWidget* parent)
    : QWidget(parent)
{
    m_heading = new NVRunsText(heading(title, italic), this);
    nvType(m_heading, NV::Typography::title);
    m_heading->setHeading(true);
    auto* outer = nvVStack(0, {0, 0, 0, kPadBottom}, this);
    m_row = new NVRowLayout({0, kSpacing, kStackSpacing});
    m_row->addWidget(m_heading);
    if (eyebrow) {
        m_eyebrow = new NVEyebrow(*eyebrow, this);
        m_row->addWidget(m_eyebrow);
    }
    outer->addLayout(m_row);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Stacking makes the row taller, so parent layouts must ask for the height at a width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    followHeadingWidth();
}

// The chip stays beside the heading only while the heading keeps its one-line width and the spacer its least.
void NVCardTitle::followHeadingWidth() { m_row->setMinWords(m_heading->idealWidth() + kSpacing + kSpacerMin); }

bool NVCardTitle::eyebrowBeside() const { return m_eyebrow && m_row->sideBySide(); }

bool NVCardTitle::event(QEvent* event)
{
    if (NVScope::isChange(this, event) || event->type() == QEvent::Polish)
        followHeadingWidth();
    return QWidget::event(event);
}

} // namespace nv
