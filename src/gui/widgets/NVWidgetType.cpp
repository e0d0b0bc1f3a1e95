/*
 * Gives each widget text its style as a static built on the first call from the shared type scale,
 * some with a size or face replaced, so the returned references stay valid while the program runs.
 */
#include "gui/widgets/NVWidgetType.h"

#include "gui/design/NVTypography.h"

namespace nv::NVWidgetType {

namespace {

NVTextStyle withSize(NVTextStyle style, qreal size)
{
    // The style came in by value, so the change stays in this copy and the shared scale keeps its
    // own size.
    style.size = size;
    return style;
}

NVTextStyle withFace(NVTextStyle style, QLatin1String face)
{
    style.face = face;
    return style;
}

} // namespace

const NVTextStyle& head()
{
    static const NVTextStyle s = NV::Typography::label;
    return s;
}
const NVTextStyle& line()
{
    static const NVTextStyle s = withSize(NV::Typography::callout, 12);
    return s;
}
const NVTextStyle& row()
{
    static const NVTextStyle s = withFace(NV::Typography::callout, NV::FontFace::sansMedium);
    return s;
}
const NVTextStyle& start()
{
    static const NVTextStyle s = NV::Typography::titleS;
    return s;
}
const NVTextStyle& button()
{
    static const NVTextStyle s = withSize(NV::Typography::buttonDesktop, 13);
    return s;
}
const NVTextStyle& message()
{
    static const NVTextStyle s = withFace(NV::Typography::callout, NV::FontFace::sansMedium);
    return s;
}
const NVTextStyle& letter()
{
    static const NVTextStyle s = NV::Typography::eyebrow;
    return s;
}

} // namespace nv::NVWidgetType
