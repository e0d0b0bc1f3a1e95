/*
 * Stacks an optional title over a rows card and hands added rows to that card, which carries the
 * spoken name even when no title is drawn.
 */
#include "gui/kit/NVSettingsSection.h"

#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiRowsCard.h"
#include "gui/kit/QuobiSectionTitle.h"

namespace nv {

QString NVSettingsSection::spokenLabel(const QString& eyebrow)
{
    // Replaces the dot together with its spaces: "Sound · Alerts" becomes "Sound, Alerts", while a
    // dot without spaces stays.
    return QString(eyebrow).replace(QStringLiteral(" \u00B7 "), QStringLiteral(", "));
}

NVSettingsSection::NVSettingsSection(const QString& eyebrow, bool showsTitle, QWidget* parent)
    : QWidget(parent)
{
    auto* column = nvVStack(kSpacing, {}, this);
    if (showsTitle)
        column->addWidget(new QuobiSectionTitle(eyebrow, this));
    m_card = new QuobiRowsCard(this);
    m_card->setAccessibleName(spokenLabel(eyebrow));
    column->addWidget(m_card);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void NVSettingsSection::addRow(QWidget* row) { m_card->addRow(row); }

} // namespace nv
