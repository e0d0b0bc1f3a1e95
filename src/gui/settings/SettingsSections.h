// The makers of the settings pages' sections, by section id. Each page shows
// the sections of its ids that an area has registered, in the page's order;
// an area adds its section here at start-up (one line), and an id without a
// maker leaves its place empty.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace nv {

class GuardState;

namespace SettingsSections {

// The caller parents and owns the widget; none leaves the place empty.
using Maker = std::function<QWidget*(GuardState& state)>;

void set(const QString& id, Maker maker);
QWidget* make(const QString& id, GuardState& state);
bool has(const QString& id);
// The sections the settings pages bring themselves.
void registerBuiltIn();
// Tests start from no makers again.
void resetForTests();

} // namespace SettingsSections
} // namespace nv
