/*
 * Stacks three blocks in one card, with hairlines between them: a text note, a row that leads to
 * the block list, and a fixed line for the adult category. Only the middle one reacts to a press,
 * through the function the caller hands in. The texts are read once in the constructor, in the
 * language current at that time.
 */
#include "gui/settings/LimitsAdvancedRows.h"

#include "core/l10n/QuobiLocale.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVHairline.h"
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

// Works on a copy of the shared body style, so only the face changes here and other users of
// bodyDesktop are not affected.
NVTextStyle medium()
{
    NVTextStyle style = NV::Typography::bodyDesktop;
    style.face = NV::FontFace::sansMedium;
    return style;
}
} // namespace

LimitsAdvancedRows::LimitsAdvancedRows(std::function<void()> goBlockList, bool accounts, QWidget* parent)
    : QWidget(parent)
{
    auto* outer = nvVStack(0, {}, this);
    m_card = new NVCard(NVCardStyle::plain, 0, kRadius, false, this);
    m_card->setObjectName(QStringLiteral("nv.settings.limitsAdvancedRows"));
    // The card pads only the sides and leaves no gaps between its blocks. Height comes from the
    // blocks themselves, such as the note's own padding, so each hairline touches both its
    // neighbours.
    m_card->content()->setContentsMargins(int(kPadH), 0, int(kPadH), 0);
    m_card->content()->setSpacing(0);
    outer->addWidget(m_card);

    auto* note = new QWidget(m_card);
    note->setObjectName(QStringLiteral("nv.settings.otherComputers"));
    auto* noteColumn = nvVStack(kNoteSpacing, {0, kNotePad, 0, kNotePad}, note);
    auto* lead = new NVRunsText(advancedText(QStringLiteral("use.check.mac")), note);
    nvType(lead, medium());
    noteColumn->addWidget(lead);
    // Only the body text depends on accounts; the lead line above it is the same in both builds.
    auto* body = new NVRunsText(
        advancedText(accounts ? QStringLiteral("use.pcText") : QStringLiteral("use.pcText.noWallet")), note);
    body->setObjectName(QStringLiteral("nv.settings.otherComputersText"));
    nvType(body, NV::Typography::callout);
    body->setColor(&NVPalette::text2);
    noteColumn->addWidget(body);
    m_card->content()->addWidget(note);
    m_card->content()->addWidget(new NVHairline(Qt::Horizontal, m_card));

    // goBlockList is moved into the row here, so the parameter must not be used after this line.
    m_blockList = new SettingsNavRow(advancedText(QStringLiteral("settings.blockList")), std::nullopt,
                                     QStringLiteral("nosign"), std::move(goBlockList), m_card);
    m_blockList->setObjectName(QStringLiteral("nv.settings.blockList"));
    m_blockList->setLeadsTo(NVSettingsPage::blockList);
    m_card->content()->addWidget(m_blockList);
    m_card->content()->addWidget(new NVHairline(Qt::Horizontal, m_card));

    // Always closed: a fact, not a control; read as one line.
    auto* adult = new QWidget(m_card);
    adult->setObjectName(QStringLiteral("nv.settings.adultSites"));
    adult->setMinimumHeight(int(kMinHeight));
    const QString name = advancedText(QStringLiteral("setup.category.adult.name"));
    const QString state = advancedText(QStringLiteral("setup.category.always_blocked"));
    // Name and state are joined with a comma, so a name "A" and a state "B" are given to a screen
    // reader as "A, B".
    adult->setAccessibleName(name + QStringLiteral(", ") + state);
    auto* row = nvHStack(kRowSpacing, {}, adult);
    nvAdd(row, new QuobiIconPlate(QStringLiteral("eye.slash"), kPlate, adult), Qt::AlignVCenter);
    auto* title = new NVRunsText(name, adult);
    nvType(title, medium());
    // The title takes all the spare width, which pushes the state tag to the far end of the row.
    row->addWidget(title, 1, Qt::AlignVCenter);
    nvAdd(row, new NVStateTag(NVTagState::of(NVTagState::Kind::always), state, false, adult), Qt::AlignVCenter);
    m_card->content()->addWidget(adult);
}

} // namespace nv
