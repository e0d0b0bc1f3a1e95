// The writing system the widget program draws a widget's texts in: the one
// of the widget's own language (its snapshot's words, else the desktop's
// preferred languages), not the program's interface language, so a Hindi
// snapshot reads in Devanagari on an English desktop and the reverse.
#pragma once

#include "core/widgets/NVWidgetSnapshot.h"
#include "gui/design/QuobiScript.h"

#include <QStringList>

#include <optional>

namespace nv::WidgetScript {

// The snapshot's words language; without words, the widget language of `preferred`.
QString language(const std::optional<NVWidgetSnapshot>& snapshot, const QStringList& preferred);
// Devanagari for exactly "hi" (not "hi-IN"), Latin for everything else.
QuobiScript of(const QString& language);
// Sets the program's script for the widget about to be built in `language`.
void use(const QString& language);

} // namespace nv::WidgetScript
