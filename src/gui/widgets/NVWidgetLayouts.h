// The four widget families and the message card. The families grow by
// adding detail, never by changing what a block means: small shows the
// headline; medium adds the week or the day strip and the foot line; large
// stacks the headline and the facts in one card at the fullest of four
// levels that fits, with the presets and the open button under it;
// extra-large keeps the headline whole on the left and lets the facts on the
// right drop detail. The card stands in when there is no progress to show.
#pragma once

#include "gui/widgets/NVWidgetContext.h"
#include "gui/widgets/NVWidgetLinkButton.h"

#include <optional>

class QWidget;

namespace nv::NVWidgetLayouts {

QWidget* small(const NVWidgetContext& c);
QWidget* medium(const NVWidgetContext& c);
QWidget* large(const NVWidgetContext& c, const NVWidgetOpen& open);
QWidget* extraLarge(const NVWidgetContext& c, const NVWidgetOpen& open);
// The fact block at a level of detail (0 fullest, 3 barest).
QWidget* facts(const NVWidgetContext& c, int level, bool today);
// The large card's content at a level.
QWidget* largeContent(const NVWidgetContext& c, int level);

// The card's title and hint: the snapshot's words when it is not set up and
// has them, else the widget texts in the words' language or the system's.
struct MessageTexts {
    QString title;
    QString hint;
    bool operator==(const MessageTexts&) const = default;
};
MessageTexts messageTexts(const std::optional<NVWidgetSnapshot>& snapshot, const QStringList& preferredLanguages);
QWidget* message(const NVWidgetPalette& palette, const std::optional<NVWidgetSnapshot>& snapshot);

} // namespace nv::NVWidgetLayouts
