/*
 * Puts the language choices into a settings card and, if some languages are still to come, a link
 * below them that opens the sheet. The choices work on the desk and state passed in, which must
 * outlive the section.
 */
#include "gui/settings/LanguageSection.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVTextLink.h"
#include "gui/l10n/LanguageChoices.h"
#include "gui/l10n/LanguageSheet.h"

namespace nv {

LanguageSection::LanguageSection(GuardState& state, LanguageDesk& desk, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.settings.language"));
    auto* frame = nvVStack(0, {}, this);
    auto* section = new NVSettingsSection(QuobiLocale::text(QStringLiteral("lang.title"), {}, QuobiLocale::current()), true, this);
    frame->addWidget(section);
    auto* content = new QWidget(section);
    auto* column = nvVStack(LanguageChoices::kSpacing, {0, kPadV, 0, kPadV}, content);
    column->addWidget(new LanguageChoices(&state, desk, content));
    section->addRow(content);
    // With nothing to come the link is not built and m_link stays null, which sheetLink() passes
    // on to its callers.
    if (LanguageSheet::comingSoon().isEmpty())
        return;
    // window() is asked at the click, not here, since the section may not be in its final window
    // while it is being built.
    m_link = new NVTextLink(nv::tr(QStringLiteral("mac.lang.onTheWay")), QUrl(), &NVPalette::accentInk, NV::Typography::callout,
                            [this, guard = &state] { LanguageSheet::present(guard, window()); }, {}, content);
    m_link->setObjectName(QStringLiteral("nv.settings.languageSheet"));
    nvAdd(column, m_link, Qt::AlignLeading);
}

} // namespace nv
