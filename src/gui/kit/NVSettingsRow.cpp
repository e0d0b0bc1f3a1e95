/*
 * Builds the row as nested widgets: the words and the trailing control sit in an NVRowLayout on an
 * inner widget that holds the least height, and the hairline goes under that widget, outside its
 * padding. The layout decides whether the control stands beside or below, from the least width it
 * is given for the words. A change of text size only passes a new least width to the layout; the
 * row isn't rebuilt.
 */
#include "gui/kit/NVSettingsRow.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVLayoutMath.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiIconPlate.h"

namespace nv {

NVRunsText* NVSettingsRow::titleText(const QString& text, QWidget* parent)
{
    auto* label = new NVRunsText(text, parent);
    NVTextStyle style = NV::Typography::bodyDesktop;
    style.face = NV::FontFace::sansMedium;
    nvType(label, style);
    return label;
}

qreal NVSettingsRow::minWords(DynamicTypeSize size)
{
    // The widths grow with the text size, so larger text sends the control under the words in a
    // wider row than smaller text does.
    return NVLayoutMath::byTextSize(size, {200, 224, 248, 270, 330, 400});
}

namespace {
QWidget* rowWords(const QString& title, const std::optional<QString>& sub, const std::optional<QString>& icon,
                  QWidget* parent)
{
    auto* words = new QWidget(parent);
    words->setAccessibleName(title);
    if (sub)
        words->setAccessibleDescription(*sub);
    auto* line = nvHStack(12, {}, words);
    if (icon)
        nvAdd(line, new QuobiIconPlate(*icon, NVSettingsRow::kIconSize, words), Qt::AlignVCenter);
    auto* column = nvVStack(2);
    column->addWidget(NVSettingsRow::titleText(title, words));
    if (sub) {
        auto* subText = new NVRunsText(*sub, words);
        // setSub finds the label by this name, so the two must change together.
        subText->setObjectName(QStringLiteral("nv.row.sub"));
        NVTextStyle subStyle = NV::Typography::callout;
        subStyle.size = 12;
        nvType(subText, subStyle);
        subText->setColor(&NVPalette::text2);
        column->addWidget(subText);
    }
    line->addLayout(column, 1);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Both lines can wrap, so the height depends on the width given.
    policy.setHeightForWidth(true);
    words->setSizePolicy(policy);
    return words;
}
} // namespace

void NVSettingsRow::setSub(const QString& sub)
{
    auto* text = m_words->findChild<NVRunsText*>(QStringLiteral("nv.row.sub"));
    // A row made without a second line has no such label, and the call does nothing. The same
    // words again also stop here, which spares a new layout.
    if (!text || text->text() == sub)
        return;
    text->setText(sub);
    m_words->setAccessibleDescription(sub);
    // The new words may wrap to another number of lines, so the layouts above must ask for the
    // size again.
    updateGeometry();
}

NVSettingsRow::NVSettingsRow(const QString& title, const std::optional<QString>& sub, bool divider,
                             const std::optional<QString>& icon, QWidget* trailing, QWidget* parent)
    : QWidget(parent), m_trailing(trailing)
{
    m_words = rowWords(title, sub, icon, this);
    auto* outer = nvVStack(0, {}, this);
    auto* proper = new QWidget(this);
    proper->setMinimumHeight(int(kMinHeight));
    m_row = new NVRowLayout({minWords(NVViewEnv::of(this).textSize), kSpacing, kStackSpacing}, proper);
    m_row->setContentsMargins(0, int(kPadV), 0, int(kPadV));
    m_row->addWidget(m_words);
    if (trailing) {
        trailing->setParent(proper);
        // Replaces whatever size policy the caller set: the control keeps its own size and spare
        // width goes to the words.
        trailing->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_row->addWidget(trailing);
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    proper->setSizePolicy(policy);
    outer->addWidget(proper);
    if (divider)
        outer->addWidget(new NVHairline(Qt::Horizontal, this));
    setSizePolicy(policy);
}

// False as well for a row that has no control.
bool NVSettingsRow::trailingBeside() const { return m_trailing && m_row->sideBySide(); }

bool NVSettingsRow::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        m_row->setMinWords(minWords(NVViewEnv::of(this).textSize));
    return QWidget::event(event);
}

} // namespace nv
