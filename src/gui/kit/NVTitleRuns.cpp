/*
 * Builds a heading of one or two runs: the base class gets the runs first, then the constructor
 * sets the text style on the widget.
 */
#include "gui/kit/NVTitleRuns.h"

#include "gui/design/NVTypeModifier.h"

namespace nv {

NVTitleRuns::NVTitleRuns(const QString& lead, const QString& italic, const NVTextStyle& style, QWidget* parent)
    : NVRunsText(runs(lead, italic), parent)
{
    nvType(this, style);
    setHeading(true);
}

NVTextRuns NVTitleRuns::runs(const QString& lead, const QString& italic)
{
    NVTextRuns out{NVTextRun{lead}};
    // An empty second part adds no run, so the list holds the lead alone.
    if (!italic.isEmpty())
        out << NVTextRun{italic, std::nullopt, NVInk(&NVPalette::accentInk)};
    return out;
}

} // namespace nv
