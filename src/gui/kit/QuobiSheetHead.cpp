#include "gui/kit/QuobiSheetHead.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"

namespace nv {

QuobiSheetHead::QuobiSheetHead(const QString& art, const QString& title, const std::optional<QString>& line,
                               const std::optional<QString>& chip, qreal artSize, QWidget* parent)
    : QWidget(parent)
{
    namespace T = QuobiTokens::Typography;
    auto* row = nvHStack(14, {}, this);
    m_art = quobiSheetArt(art, artSize, this);
    nvAdd(row, m_art, Qt::AlignVCenter);

    auto* column = nvVStack(4);
    // Beside a taller picture the room left over goes above and below the
    // words, never into the chip's pill or between the lines.
    column->addStretch(1);
    if (chip)
        nvAdd(column, new NVEyebrow(*chip, this), Qt::AlignLeading);
    m_title = new NVRunsText(title, this);
    m_title->setQuobiStyle(T::sheetTitle);
    m_title->setHeading(true);
    column->addWidget(m_title);
    if (line) {
        auto* lineText = new NVRunsText(*line, this);
        lineText->setQuobiStyle(T::subtitle);
        // Increased contrast turns the palette's text2 into full ink.
        lineText->setColor(&NVPalette::text2);
        column->addWidget(lineText);
    }
    column->addStretch(1);
    row->addLayout(column, 1);
}

} // namespace nv
