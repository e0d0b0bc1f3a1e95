/*
 * Sets a wrapping text in the section style and marks it as a heading.
 */
#include "gui/kit/QuobiSectionTitle.h"

#include "gui/design/QuobiTokens.h"

namespace nv {

QuobiSectionTitle::QuobiSectionTitle(const QString& text, QWidget* parent)
    : NVRunsText(text, parent)
{
    setQuobiStyle(QuobiTokens::Typography::section);
    setHeading(true);
}

} // namespace nv
