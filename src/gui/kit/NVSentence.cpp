/*
 * Turns the runs, in their given order, into styled text runs, leaving style or colour unset where
 * the surrounding text should decide.
 */
#include "gui/kit/NVSentence.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVTypography.h"

namespace nv::NVSentence {

namespace {
// Copies the body style and changes only its face, so size and the rest follow the body text.
NVTextStyle strongStyle()
{
    NVTextStyle style = NV::Typography::body;
    style.face = NV::FontFace::sansSemibold;
    return style;
}
} // namespace

NVTextRuns make(const QList<Run>& runs)
{
    NVTextRuns out;
    for (const Run& run : runs) {
        switch (run.kind) {
        case Run::Kind::plain: out << NVTextRun{run.text}; break;
        case Run::Kind::strong: out << NVTextRun{run.text, strongStyle(), NVInk(NV::Role::text)}; break;
        case Run::Kind::money: out << NVTextRun{run.text, std::nullopt, NVInk(NV::Role::money)}; break;
        }
    }
    return out;
}

} // namespace nv::NVSentence
