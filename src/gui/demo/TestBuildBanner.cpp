/*
 * Builds the banner once, in its constructor: a glyph, the edition's name and the warning line
 * side by side in an alert card. Nothing updates it afterwards, so a name that changes later is
 * not picked up.
 */
#include "gui/demo/TestBuildBanner.h"

#include "core/install/DemoTestBuild.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"

#include <QLabel>

namespace nv {

QString TestBuildBanner::line()
{
    return QStringLiteral("A test edition: things may change or break, and detailed diagnostics always go to the team.");
}

TestBuildBanner::TestBuildBanner(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.testBuildBanner"));
    auto* outer = nvVStack(0, {}, this);
    auto* card = new NVCard(NVCardStyle::alert, 12, 12, false, this);
    outer->addWidget(card);
    auto* row = nvHStack(10);
    row->addWidget(new NVStateGlyph(NVStateGlyphKind::pending, 14, card), 0, Qt::AlignVCenter);
    QLabel* name = NVDisplayText::productLabel(NV::Typography::headline, NVRoleKey::text, false, card);
    name->setText(DemoTestBuild::shownName());
    row->addWidget(name, 0, Qt::AlignVCenter);
    QLabel* text = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, card);
    text->setText(line());
    // The only item with a stretch, so the sentence takes the width that the glyph and name leave.
    row->addWidget(text, 1, Qt::AlignVCenter);
    card->content()->addLayout(row);
    // Joins the same two texts as the labels, so assistive tools can read the whole banner from
    // this one widget.
    setAccessibleName(DemoTestBuild::shownName() + QStringLiteral(". ") + line());
}

} // namespace nv
