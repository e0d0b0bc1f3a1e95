// The four widget sizes and the two renderings a widget is drawn in.
#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

namespace nv {

enum class NVWidgetFamily { small, medium, large, extraLarge };
// Full colour, or tinted by the desktop (white tones only).
enum class NVWidgetLook { fullColor, accented };

namespace NVWidgetFamilies {

const QList<NVWidgetFamily>& allCases();
QString rawValue(NVWidgetFamily family);
// "small", "medium", "large", "extra-large"; any other text gives none.
std::optional<NVWidgetFamily> fromRaw(const QString& raw);
// The family's size on the desktop, in points.
QSizeF size(NVWidgetFamily family);

} // namespace NVWidgetFamilies

} // namespace nv
