/*
 * Builds the words and the optional action once, in the constructor, and hands both to a row
 * layout that settles whether they stand side by side. Afterwards only the width claimed by the
 * words changes: event() works it out again from the text size when the scope reports a change.
 */
#include "gui/kit/NVPageHeader.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVLayoutMath.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

namespace nv {

qreal NVPageHeader::wordsWidth(DynamicTypeSize size)
{
    return NVLayoutMath::byTextSize(size, {320, 358.4, 396.8, 432, 528, 640});
}

QString NVPageHeader::spokenLabel(const QString& eyebrow, const QString& title, const std::optional<QString>& italic)
{
    // The two title parts are joined without a space, so any space must be in the texts: "Shop",
    // "Your " and "coins" give "Shop, Your coins".
    const QString whole = title + italic.value_or(QString());
    return eyebrow.isEmpty() ? whole : eyebrow + QStringLiteral(", ") + whole;
}

NVPageHeader::NVPageHeader(const QString& eyebrow, const QString& title, const std::optional<QString>& titleItalic,
                           const std::optional<NVTextRuns>& sentence, QWidget* action, QWidget* parent)
    : QWidget(parent)
{
    m_words = new QWidget(this);
    m_words->setAccessibleName(spokenLabel(eyebrow, title, titleItalic));
    auto* column = nvVStack(4, {}, m_words);
    NVTextRuns titleRuns{NVTextRun{title}};
    if (titleItalic)
        titleRuns << NVTextRun{*titleItalic};
    auto* titleText = new NVRunsText(titleRuns, m_words);
    nvType(titleText, NV::Typography::displayL);
    titleText->setHeading(true);
    // The title carries the full label too, since no drawn text holds the eyebrow.
    titleText->setAccessibleName(m_words->accessibleName());
    column->addWidget(titleText);
    if (sentence) {
        auto* line = new NVRunsText(*sentence, m_words);
        nvType(line, NV::Typography::body);
        line->setColor(&NVPalette::text2);
        line->setContentsMargins(0, 4, 0, 0);
        column->addWidget(line);
    }

    auto* outer = nvVStack(0, {0, 0, 0, kPadBottom}, this);
    m_row = new NVRowLayout({wordsWidth(NVViewEnv::of(this).textSize), kSpacing, kStackSpacing});
    m_row->addWidget(m_words);
    if (action)
        m_row->addWidget(action);
    outer->addLayout(m_row);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Without an action the row holds one item, so the answer is false whatever the row reports.
bool NVPageHeader::actionBeside() const { return m_row->count() == 2 && m_row->sideBySide(); }

bool NVPageHeader::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        m_row->setMinWords(wordsWidth(NVViewEnv::of(this).textSize));
    return QWidget::event(event);
}

} // namespace nv
