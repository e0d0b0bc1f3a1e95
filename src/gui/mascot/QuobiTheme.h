// The three looks a person can choose: day, night, or following the
// desktop's own look (automatic). Each maps one to one onto the appearance
// store's mode; the controls that choose one store the mode and never work
// out day or night for "automatic" themselves.
#pragma once

#include "core/scene/QuobiSfx.h"
#include "gui/design/NVAppearance.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

class QuobiSoundPlayer;

enum class QuobiTheme { day, night, automatic };

namespace QuobiThemes {

QString rawValue(QuobiTheme theme);
// Exact raw values only ("day", "night", "automatic").
std::optional<QuobiTheme> from(const QString& raw);
// Day, night, automatic.
const QList<QuobiTheme>& all();

NVAppearance::Mode mode(QuobiTheme theme);
QuobiTheme of(NVAppearance::Mode mode);

QString titleKey(QuobiTheme theme);
// A text of either control, in the language the person picked, else the
// automatic one (beta languages included).
QString text(const QString& key);
// The background pictures of the theme's card; automatic shows both, split.
QStringList art(QuobiTheme theme);
// The symbol of the card's corner badge.
QString badgeSymbol(QuobiTheme theme);

// A choice of either control: its sound (if the application is active and
// effects are on), then the mode, stored even when it is the same again.
// Without a player the application's one player sounds.
void choose(NVAppearance::Mode mode, QuobiSfx sound, QuobiSoundPlayer* player = nullptr);

} // namespace QuobiThemes
} // namespace nv
