// The small views every widget layout is built from: the mascot picture (or
// the medallion glyph in its place), the eyebrow, the main statement, a text
// line, the streak row, the alert, the foot line, the hairline, the open
// button and the deep-focus presets. Each takes its texts ready-made from the
// snapshot and its colours from the context's palette.
#pragma once

#include "gui/widgets/NVWidgetContext.h"
#include "gui/widgets/NVWidgetLinkButton.h"

#include <QUrl>

class QWidget;

namespace nv {

struct NVTextStyle;

namespace NVWidgetBlocks {

// "norvale://deep-focus?minutes=25".
QUrl presetURL(qint64 minutes);
// The glyph's height for a picture of `height`: 0.7 of it, at most 26.
qreal glyphHeight(qreal height);
// The numeral's factor for a text size (1.3 from the largest sizes on).
double numeralFactor(DynamicTypeSize dts);

// Nothing when there is nothing to show (the block then takes no room).
QWidget* glyph(qreal height, const QColor& color);
QWidget* quobi(const QString& name, qreal height, bool accented, const QColor& color);
QWidget* eyebrow(const NVWidgetContext& c);
QWidget* main(const NVWidgetContext& c, qreal numeralSize, int startLines);
QWidget* line(const QString& text, const NVWidgetContext& c, const NVTextStyle& style, bool strong, int lines);
QWidget* streak(const NVWidgetContext& c);
QWidget* alert(const QString& text, const NVWidgetContext& c);
QWidget* footLine(const NVWidgetContext& c);
QWidget* hairline(const NVWidgetContext& c);
QWidget* openButton(const NVWidgetContext& c, const NVWidgetOpen& open);
QWidget* deepPresets(const NVWidgetContext& c, const NVWidgetOpen& open);

} // namespace NVWidgetBlocks

} // namespace nv
