/*
 * Joins the words of the runs in order, adding no separator.
 */
#include "gui/kit/NVTextRun.h"

namespace nv {

QString plainText(const NVTextRuns& runs)
{
    QString text;
    for (const NVTextRun& run : runs)
        text += run.text;
    return text;
}

} // namespace nv
