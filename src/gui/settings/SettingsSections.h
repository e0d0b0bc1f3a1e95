// The makers of the settings pages' sections, by section id. Each page shows
// the sections of its ids that an area has registered, in the page's order;
// an area adds its section here at start-up (one line), and an id without a
// maker leaves its place empty.
#pragma once

#include "core/display/NVDevice.h"
#include "core/install/EngineInstall.h"

#include <QString>

#include <functional>

class QWidget;

namespace nv {

class GuardState;
class SettingsActions;
struct SettingsSheet;

// The page's questions a section may ask for; the page shows them.
struct SettingsAsks {
    std::function<void()> signOut = [] {};
    std::function<void(const NVDevice&)> removeDevice = [](const NVDevice&) {};
    std::function<void(Engine::UninstallAction)> removal = [](Engine::UninstallAction) {};
};

// What a section that acts through the page gets: the page's actions, its
// way to open a sheet and its questions.
struct SettingsPageParts {
    GuardState& state;
    SettingsActions& actions;
    std::function<void(const SettingsSheet&)> open;
    SettingsAsks asks = {};
};

namespace SettingsSections {

// The caller parents and owns the widget; none leaves the place empty.
using Maker = std::function<QWidget*(GuardState& state)>;
using PageMaker = std::function<QWidget*(SettingsPageParts& page)>;

void set(const QString& id, Maker maker);
void setWithPage(const QString& id, PageMaker maker);
QWidget* make(const QString& id, SettingsPageParts& page);
bool has(const QString& id);
// Counts every change of the makers, so a page built before one can tell.
quint64 generation();
// The sections the settings pages bring themselves.
void registerBuiltIn();
// Tests start from no makers again.
void resetForTests();

} // namespace SettingsSections
} // namespace nv
