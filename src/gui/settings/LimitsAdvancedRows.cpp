#include "gui/settings/LimitsAdvancedRows.h"

#include "core/l10n/QuobiLocale.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateTag.h"
#include "gui/kit/QuobiIconPlate.h"
#include "gui/settings/SettingsNavRow.h"

namespace nv {

namespace {
QString advancedText(const QString& key)
{
    return QuobiLocale::text(key, {}, QuobiLocale::current());
}

NVTextStyle medium()
{
    NVTextStyle style = NV::Typography::bodyDesktop;
    style.face = NV::FontFace::sansMedium;
    return style;
}
} // namespace

LimitsAdvancedRows::LimitsAdvancedRows(std::function<void()> goBlockList, QWidget* parent)
    : QWidget(parent)
{
    // Two groups, each under its own heading: the sites that stay closed, then
    // the note about other computers, which heads nothing but itself.
    auto* outer = nvVStack(int(kGroupSpacing), {}, this);
    m_sites = new NVSettingsSection(QuobiLocale::trEn(QStringLiteral("limits.closedSites"), QStringLiteral("Sites that stay closed")),
                                    true, this);
    m_sites->setObjectName(QStringLiteral("nv.settings.closedSites"));
    outer->addWidget(m_sites);

    m_blockList = new SettingsNavRow(advancedText(QStringLiteral("settings.blockList")), std::nullopt,
                                     QStringLiteral("nosign"), std::move(goBlockList));
    m_blockList->setObjectName(QStringLiteral("nv.settings.blockList"));
    m_blockList->setLeadsTo(NVSettingsPage::blockList);
    m_sites->addRow(m_blockList);

    // Always closed: a fact, not a control; read as one line.
    auto* adult = new QWidget;
    adult->setObjectName(QStringLiteral("nv.settings.adultSites"));
    adult->setMinimumHeight(int(kMinHeight));
    const QString name = advancedText(QStringLiteral("setup.category.adult.name"));
    const QString state = advancedText(QStringLiteral("setup.category.always_blocked"));
    adult->setAccessibleName(name + QStringLiteral(", ") + state);
    auto* row = nvHStack(kRowSpacing, {}, adult);
    nvAdd(row, new QuobiIconPlate(QStringLiteral("eye.slash"), kPlate, adult), Qt::AlignVCenter);
    auto* title = new NVRunsText(name, adult);
    nvType(title, medium());
    row->addWidget(title, 1, Qt::AlignVCenter);
    nvAdd(row, new NVStateTag(NVTagState::of(NVTagState::Kind::always), state, false, adult), Qt::AlignVCenter);
    m_sites->addRow(adult);

    auto* card = new NVCard(NVCardStyle::plain, 0, kRadius, false, this);
    card->setObjectName(QStringLiteral("nv.settings.otherComputers"));
    card->content()->setContentsMargins(int(kPadH), 0, int(kPadH), 0);
    card->content()->setSpacing(0);
    outer->addWidget(card);
    auto* note = new QWidget(card);
    auto* noteColumn = nvVStack(kNoteSpacing, {0, kNotePad, 0, kNotePad}, note);
    auto* lead = new NVRunsText(advancedText(QStringLiteral("use.check.mac")), note);
    nvType(lead, medium());
    noteColumn->addWidget(lead);
    auto* body = new NVRunsText(advancedText(QStringLiteral("use.pcText")), note);
    nvType(body, NV::Typography::callout);
    body->setColor(&NVPalette::text2);
    noteColumn->addWidget(body);
    card->content()->addWidget(note);
}

} // namespace nv
