/*
 * Lays out one category's chip, name, level name, rail and rule, and keeps the texts in step with
 * the level. A change on the rail goes out through the caller's function; the caller comes back
 * with setLevel, which updates the stored level, the rail and the texts together. The same widgets
 * are moved between two arrangements when the text size crosses a threshold, and event watches for
 * that.
 */
#include "gui/setup/NVSetupSliderRow.h"

#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupRuleText.h"
#include "gui/design/NVTypography.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVScope.h"
#include "gui/setup/NVCategoryChip.h"
#include "gui/setup/NVSetupRail.h"
#include "gui/setup/NVSymbolMark.h"

#include <QBoxLayout>
#include <QLabel>

namespace nv {

namespace {
constexpr qreal kRuleSpacing = 6, kClock = 11, kNameGap = 8;

// The row takes its range from NV::Setup::levels and the rail from its own kLevels. The two must
// agree, or the row would name one level while the rail shows another.
int clampLevel(int level) { return std::clamp(level, 0, NV::Setup::levels - 1); }
} // namespace

// Table ids use hyphens where the catalog keys use underscores: an id a-b is looked up as
// setup.category.a_b.name, with the table's own name passed along beside it.
QString NVSetupSliderRow::categoryName(const NVSetupTable::Category& category)
{
    QString id = category.id;
    id.replace(QChar(u'-'), QChar(u'_'));
    return NVSetupCopy::tableWord(QStringLiteral("setup.category.%1.name").arg(id), category.name);
}

NVSetupSliderRow::NVSetupSliderRow(NVSetupTable table, NVSetupTable::Category category, NVCategoryStyle style,
                                   int level, std::function<void(int)> set, QWidget* parent)
    : QWidget(parent), m_table(std::move(table)), m_category(std::move(category)), m_style(std::move(style)),
      m_level(clampLevel(level))
{
    setObjectName(QStringLiteral("nv.setup.slider.") + m_category.id);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, int(kPadV), 0, int(kPadV));
    m_column->setSpacing(0);

    m_chip = new NVCategoryChip(m_style, kChip, kChipRadius, kIcon, this);

    NVTextStyle nameStyle = NV::Typography::headline;
    nameStyle.size = 15;
    m_name = NVDisplayText::productLabel(nameStyle, NVRoleKey::text, true, this);
    m_name->setText(categoryName(m_category));

    // The level name takes the category's hue, not a palette role.
    NVTextStyle levelStyle = NV::Typography::label;
    levelStyle.size = 13;
    m_levelName = new QLabel(this);
    m_levelName->setTextFormat(Qt::PlainText);
    m_levelName->setWordWrap(true);
    nvType(m_levelName, levelStyle);

    // The rail takes its accessible name from the name label here, so that label must have its
    // text first. The first function keeps its own copy of the table and needs nothing from the
    // row.
    m_rail = new NVSetupRail(
        m_name->text(), m_level,
        [table = m_table](int l) { return NVSetupCopy::spokenValue(table, l); },
        [set = std::move(set)](int l) {
            if (set)
                set(clampLevel(l));
        },
        this);
    m_rail->setObjectName(QStringLiteral("nv.setup.rail.") + m_category.id);

    m_ruleLine = new QWidget(this);
    auto* ruleRow = new QHBoxLayout(m_ruleLine);
    ruleRow->setContentsMargins(0, 0, 0, 0);
    ruleRow->setSpacing(int(kRuleSpacing));
    // Aligned to the top so that the clock stays beside the first line when the rule wraps.
    ruleRow->addWidget(new NVSymbolMark(QStringLiteral("clock"), kClock, NVRoleKey::text3), 0, Qt::AlignTop);
    m_rule = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, m_ruleLine);
    ruleRow->addWidget(m_rule, 1);

    m_top = new QHBoxLayout;
    m_top->setSpacing(int(kGap));
    m_words = new QVBoxLayout;
    m_words->setSpacing(0);
    // Not yet part of any layout; arrange adds it to the words column when the text is not very
    // large.
    m_nameLine = new QHBoxLayout;
    m_nameLine->setSpacing(int(kNameGap));
    m_top->addWidget(m_chip, 0, Qt::AlignVCenter);
    m_top->addLayout(m_words, 1);
    m_column->addLayout(m_top);

    for (QWidget* quiet : std::initializer_list<QWidget*>{m_name, m_levelName, m_ruleLine, m_rule})
        quiet->setAccessibleName(QString());
    refreshTexts();
    // Must come after the widgets and layouts above exist, as it places the rail, the labels and
    // the rule line for the first time.
    arrange();
}

NVSetupSliderRow::~NVSetupSliderRow()
{
    // With large text the name line is out of the layout tree, so nothing else owns it.
    if (!m_nameLine->parent())
        delete m_nameLine;
}

// Does not call the caller's function, so it can be used to answer a change from the rail. An
// unchanged level returns early and leaves the texts as they are.
void NVSetupSliderRow::setLevel(int level)
{
    level = clampLevel(level);
    if (level == m_level)
        return;
    m_level = level;
    m_rail->setLevel(level);
    refreshTexts();
}

void NVSetupSliderRow::refreshTexts()
{
    m_levelName->setText(NVSetupCopy::levelName(m_table, m_level));
    m_rule->setText(NVSetupRuleText::breaking(NVSetupCopy::rule(m_table, m_level)));
    // The hue is resolved against the current environment, so the palette has to be written again
    // when that changes and not just when the level does.
    QPalette pal = m_levelName->palette();
    pal.setColor(QPalette::WindowText, NVViewEnv::of(this).resolve(m_style.hue));
    m_levelName->setPalette(pal);
}

// Puts the rail beside the chip (under the name line) or, with very large
// text, under the whole chip row; the rule line loses its indent then.
void NVSetupSliderRow::arrange()
{
    m_large = NVViewEnv::of(this).textSize >= DynamicTypeSize::xxxLarge;
    // Removing a widget from a layout that does not hold it does nothing, so both arrangements are
    // cleared without asking which one was in use.
    m_column->removeWidget(m_rail);
    m_column->removeWidget(m_ruleLine);
    m_words->removeWidget(m_rail);
    m_words->removeWidget(m_name);
    m_words->removeWidget(m_levelName);
    m_nameLine->removeWidget(m_name);
    m_nameLine->removeWidget(m_levelName);
    // Taking the line out also clears its parent. Without this, adding it again below would be
    // refused, because a layout that has a parent cannot be added to another.
    if (m_nameLine->parent())
        m_words->removeItem(m_nameLine);
    // The labels are already out, so what remains is the spacing item from the last pass. Left in,
    // the gap would grow each time the row is arranged.
    while (m_nameLine->count() > 0)
        delete m_nameLine->takeAt(0);
    if (m_large) {
        m_words->addWidget(m_name);
        m_words->addWidget(m_levelName);
        m_column->addWidget(m_rail);
        m_ruleLine->setContentsMargins(0, 0, 0, 0);
    } else {
        m_nameLine->addWidget(m_name, 1, Qt::AlignBottom);
        m_nameLine->addSpacing(int(kNameGap));
        m_nameLine->addWidget(m_levelName, 0, Qt::AlignBottom);
        m_words->addLayout(m_nameLine);
        m_words->addWidget(m_rail);
        // The indent of 48 is the chip's 36 plus the gap of 12, which lines the rule up with the
        // name and the rail.
        m_ruleLine->setContentsMargins(int(kRuleIndent), 0, 0, 0);
    }
    // Added last in both cases, so it ends up below the chip row and, with large text, below the
    // rail too.
    m_column->addWidget(m_ruleLine);
}

// Rearranges when the text size has crossed the threshold, but refreshes the texts each time,
// since colours may change without the size. Showing counts as well, so the row reads its
// environment again before it is seen.
bool NVSetupSliderRow::event(QEvent* event)
{
    if (NVScope::isChange(this, event) || event->type() == QEvent::Show) {
        const bool large = NVViewEnv::of(this).textSize >= DynamicTypeSize::xxxLarge;
        if (large != m_large)
            arrange();
        refreshTexts();
    }
    return QWidget::event(event);
}

} // namespace nv
