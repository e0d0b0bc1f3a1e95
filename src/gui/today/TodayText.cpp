/*
 * Small helpers that tie the Today page to the product label, the locale lookup and the
 * accessibility mark. callout is built on label, so both get their text style the same way.
 */
#include "gui/today/TodayText.h"

#include "gui/kit/NVAccessible.h"
#include "core/l10n/QuobiLocale.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"

#include <QLabel>

namespace nv::TodayText {

QLabel* label(const NVTextStyle& style, NVRoleKey ink, bool wrap, QWidget* parent, bool medium)
{
    // The style is copied because the caller's is const; face and weight change together.
    NVTextStyle s = style;
    if (medium) {
        s.face = NV::FontFace::sansMedium;
        s.weight = 500;
    }
    return NVDisplayText::productLabel(s, ink, wrap, parent);
}

QLabel* callout(const QString& text, QWidget* parent, NVRoleKey ink)
{
    QLabel* l = label(NV::Typography::callout, ink, true, parent);
    l->setText(text);
    return l;
}

QString page(const QString& key, const QuobiStrings::Args& args)
{
    return QuobiLocale::text(key, args, QuobiLocale::current());
}

void markHeader(QWidget* widget)
{
    NVAccessible::markHeading(widget);
}

} // namespace nv::TodayText
