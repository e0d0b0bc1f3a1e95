/*
 * Builds the whole row once, in the constructor: each link and the dot after it are packed into
 * one item widget, and a flow layout wraps those items as units. The link widgets are also kept in
 * the order given, for links().
 */
#include "gui/kit/NVLinkRow.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVTextLink.h"

namespace nv {

NVLinkRow::NVLinkRow(const QList<Link>& links, QWidget* parent)
    : QWidget(parent)
{
    NVTextStyle style = NV::Typography::callout;
    style.size = kTextSize;
    auto* flow = new NVFlowLayout(kSpacing, kRowSpacing, this);
    for (int i = 0; i < links.size(); ++i) {
        auto* item = new QWidget(this);
        // The same 6 points stand between link and dot here and between items in the flow, so a
        // dot has equal room on both sides.
        auto* line = nvHStack(kSpacing, {}, item);
        auto* link = new NVTextLink(links[i].first, links[i].second, NVInk(NV::Role::text2), style, {},
                                    nv::tr(QStringLiteral("mac.link.opensBrowser")), item);
        nvAdd(line, link, Qt::AlignVCenter);
        m_links << link;
        // Three links get two dots; a single link gets none.
        if (i + 1 < links.size()) {
            auto* dot = new NVRunsText(QStringLiteral("\u00B7"), item);
            dot->setWraps(false);
            nvType(dot, style);
            dot->setColor(&NVPalette::text3);
            dot->setDecorative(true); // only a separator: not read out
            nvAdd(line, dot, Qt::AlignVCenter);
        }
        // A link longer than the row wraps inside its item, which grows to its lines.
        QSizePolicy itemPolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        itemPolicy.setHeightForWidth(true);
        item->setSizePolicy(itemPolicy);
        flow->addWidget(item);
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace nv
