/*
 * Builds a settings section and replaces its card's size policy with one that lets the height
 * depend on the width.
 */
#include "gui/study/StudyCards.h"

#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/QuobiRowsCard.h"

namespace nv::StudyCards {

NVSettingsSection* section(const QString& eyebrow, bool showsTitle, QWidget* parent)
{
    auto* section = new NVSettingsSection(eyebrow, showsTitle, parent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    section->card()->setSizePolicy(policy);
    return section;
}

} // namespace nv::StudyCards
