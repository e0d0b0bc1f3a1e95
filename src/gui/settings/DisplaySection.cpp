/*
 * Lays out the rows for appearance, text size and, where there is a tray, the tray item's style.
 * The text size field and the tray bar write a pick to the appearance store and are set again from
 * it by follow(), on each of the store's change signals and once at the end of construction. The
 * store is thus the one source of what those two controls show, wherever a change began. The theme
 * toggle and cards are created here but get no value from this class.
 */
#include "gui/settings/DisplaySection.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVTypography.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/QuobiIconPlate.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/mascot/ThemeCards.h"
#include "gui/mascot/ThemeToggleButton.h"

#include "platform/TrayHost.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nv {

namespace {

// Each size travels as its integer value. The constructor's handler casts it back to the enum and
// follow() selects by the same integer, so the three have to agree.
QList<NVChoice> sizeChoices()
{
    QList<NVChoice> out;
    for (const DynamicTypeSize size : nvChoices())
        out << NVChoice{int(size), nvLabel(size)};
    return out;
}

} // namespace

DisplaySection::DisplaySection(NVAppearance& appearance, QWidget* parent)
    : QWidget(parent), m_appearance(appearance)
{
    setObjectName(QStringLiteral("nv.settings.section.display"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new NVSettingsSection(QuobiLocale::trEn(QStringLiteral("settings.thisMac"), QStringLiteral("This computer")), true, this);
    column->addWidget(section);

    auto* line = new QWidget;
    auto* lineRow = new QHBoxLayout(line);
    lineRow->setContentsMargins(0, 12, 0, 12);
    lineRow->setSpacing(12);
    lineRow->addWidget(new QuobiIconPlate(QStringLiteral("sun.max"), 34, line), 0, Qt::AlignVCenter);
    NVRunsText* appearanceLabel = NVSettingsRow::titleText(QuobiLocale::text(QStringLiteral("settings.appearance"), {}, QuobiLocale::current()), line);
    lineRow->addWidget(appearanceLabel, 1, Qt::AlignVCenter);
    lineRow->addSpacing(8);
    m_toggle = new ThemeToggleButton(line);
    lineRow->addWidget(m_toggle, 0, Qt::AlignVCenter);
    section->addRow(line);
    // The toggle only flips day and night; the cards also lead back to following the system's look.
    auto* cardsRow = new QWidget;
    auto* cardsBox = new QVBoxLayout(cardsRow);
    // No top margin, because the line above already leaves 12 below itself.
    cardsBox->setContentsMargins(0, 0, 0, 12);
    m_cards = new ThemeCards(cardsRow);
    m_cards->setObjectName(QStringLiteral("nv.set.themeCards"));
    cardsBox->addWidget(m_cards);
    section->addRow(cardsRow);
    // The label is the connection's context, so the connection ends with the label and the
    // captured pointer is never used after it is gone.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, appearanceLabel, [appearanceLabel] {
        appearanceLabel->setText(QuobiLocale::text(QStringLiteral("settings.appearance"), {}, QuobiLocale::current()));
    });
    section->addRow(new NVHairline(Qt::Horizontal));

    const QString sizeTitle = trEn(QStringLiteral("mac.set.textSize"), QStringLiteral("Text size"));
    m_textSize = new NVMenuField(QString(), sizeChoices());
    m_textSize->setObjectName(QStringLiteral("nv.set.textSize"));
    m_textSize->setAccessibleName(sizeTitle);
    m_textSize->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_textSize, &NVMenuField::picked, this, [this](const QVariant& value) {
        // An invalid value would turn into 0 through toInt() and be stored as a size, so it is
        // dropped here.
        if (value.isValid())
            m_appearance.setTextSize(DynamicTypeSize(value.toInt()));
    });
    section->addRow(new NVSettingsRow(
        sizeTitle,
        trEn(QStringLiteral("mac.set.textSizeSub"), QStringLiteral("Numbers stop growing at their set size; everything else keeps growing.")),
        true, QStringLiteral("textformat.size"), m_textSize));

    // The tray item's look is a choice only where the desktop shows a tray.
    if (platform::TrayHost::available())
        section->addRow(trayRow());

    connect(&appearance, &NVAppearance::changed, this, &DisplaySection::follow);
    // Comes after the controls are built, since follow() uses m_textSize unconditionally. Until
    // this call they have not been given the stored values.
    follow();
}

// Builds the row and, as a side effect, sets m_menuBar. The block is returned without a parent for
// the constructor to add to the section.
QWidget* DisplaySection::trayRow()
{
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("nv.set.tray"));
    auto* stack = new QVBoxLayout(block);
    stack->setContentsMargins(0, 12, 0, 12);
    stack->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    const QString menuTitle = trEn(QStringLiteral("mac.set.menuBar"), QStringLiteral("Tray icon"));
    head->addWidget(new QuobiIconPlate(QStringLiteral("menubar.rectangle"), 34, block), 0, Qt::AlignVCenter);
    head->addWidget(NVSettingsRow::titleText(menuTitle, block), 1, Qt::AlignVCenter);
    stack->addLayout(head);
    // The choices carry the styles' raw values. The handler below turns them back with
    // menuBarStyleFromRaw(), and follow() selects with rawValue(), so both directions use the same
    // form.
    m_menuBar = new QuobiSegmentedBar(
        menuTitle,
        {NVChoice{NVAppearance::rawValue(NVAppearance::MenuBarStyle::rule),
                  trEn(QStringLiteral("mac.set.menuBarRule"), QStringLiteral("Days on track"))},
         NVChoice{NVAppearance::rawValue(NVAppearance::MenuBarStyle::mark),
                  trEn(QStringLiteral("mac.set.menuBarMark"), QStringLiteral("Hallmark only"))}},
        block);
    m_menuBar->setObjectName(QStringLiteral("nv.set.menuBar"));
    m_menuBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_menuBar, &QuobiSegmentedBar::picked, this, [this](const QVariant& value) {
        // A raw value that names no style is ignored, and the stored style stays as it was.
        if (const auto style = NVAppearance::menuBarStyleFromRaw(value.toString()))
            m_appearance.setMenuBarStyle(*style);
    });
    stack->addWidget(m_menuBar, 0, Qt::AlignLeft);
    return block;
}

void DisplaySection::follow()
{
    // Shows the stored size, whether it was picked in this field or changed elsewhere.
    m_textSize->setSelection(int(m_appearance.textSize()));
    if (m_menuBar)
        m_menuBar->setSelection(NVAppearance::rawValue(m_appearance.menuBarStyle()));
}

} // namespace nv
