// What wraps every third-generation screen: the mascot world's colours, an
// optional fixed light or dark mode, and the screen language (`v3Lang`),
// and the text settings that follow from that language (Devanagari rules
// for Hindi, Latin for every other).
#pragma once

#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/TypeSetting.h"

#include <QString>

#include <optional>

class QWidget;

namespace nv {

// Without a mode the subtree follows the application's appearance; without
// a language it resolves the stored choice afresh each time it is asked.
void v3Theme(QWidget* top, QuobiWorld world, std::optional<QuobiMode> mode = std::nullopt,
             std::optional<QString> lang = std::nullopt);

// The screen language in effect for a widget: the nearest theme's, else the
// process's default.
QString v3Lang(const QWidget* widget);
QuobiScript v3Script(const QString& lang);
// A mascot text style at the user's text size in the screen language's script.
TypeSetting v3Setting(const QuobiTextStyle& style, const QWidget* widget);

} // namespace nv
