/*
 * Builds a row with an icon plate on the left and a title over its explanation on the right, and
 * gives the same two texts to assistive tools as the row's name and description.
 */
#include "gui/kit/NVFeatureLine.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiIconPlate.h"

namespace nv {

NVFeatureLine::NVFeatureLine(const QString& symbol, const QString& title, const QString& text, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(title);
    setAccessibleDescription(text);
    auto* line = nvHStack(12, {}, this);
    nvAdd(line, new QuobiIconPlate(symbol, kIconSize, this), Qt::AlignVCenter);
    auto* column = nvVStack(2);
    auto* titleText = new NVRunsText(title, this);
    // A copy, so the larger or smaller size stays with this title and the shared headline style
    // keeps its own.
    NVTextStyle titleStyle = NV::Typography::headline;
    titleStyle.size = kTitleSize;
    nvType(titleText, titleStyle);
    column->addWidget(titleText);
    auto* body = new NVRunsText(text, this);
    nvType(body, NV::Typography::callout);
    body->setColor(&NVPalette::text2);
    column->addWidget(body);
    // The stretch gives the texts the width the plate leaves.
    line->addLayout(column, 1);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace nv
