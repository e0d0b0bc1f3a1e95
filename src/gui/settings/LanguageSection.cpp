#include "gui/settings/LanguageSection.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVTextLink.h"
#include "gui/l10n/LanguageChoices.h"
#include "gui/l10n/LanguageSheet.h"

#include <QPointer>

namespace nv {

LanguageSection::LanguageSection(GuardState& state, LanguageDesk& desk, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.settings.language"));
    auto* column = nvVStack(LanguageChoices::kSpacing, {}, this);
    column->addWidget(new LanguageChoices(&state, desk, this));
    if (LanguageSheet::comingSoon().isEmpty())
        return;
    m_link = new NVTextLink(nv::tr(QStringLiteral("mac.lang.onTheWay")), QUrl(), &NVPalette::accentInk, NV::Typography::callout,
                            [this, guard = &state] { LanguageSheet::present(guard, window()); }, {}, this);
    m_link->setObjectName(QStringLiteral("nv.settings.languageSheet"));
    nvAdd(column, m_link, Qt::AlignLeading);
}

} // namespace nv
