// Start-up's wiring in this process, in start-up's order, over a healthy day
// of the engine stand-in, for the walks that go through the whole window.
#pragma once

#include "app/AppParts.h"
#include "app/MainWindow.h"
#include "core/protection/GuardState.h"
#include "gui/design/NVAppearance.h"
#include "gui/shell/AppDelegate.h"
#include "platform/SingleInstance.h"
#include "support/SimDay.h"
#include "tools/engine-sim/FeatureEngine.h"
#include "tools/engine-sim/StatsEngine.h"
#include "tools/engine-sim/StudyEngine.h"

#include <QApplication>

#include <functional>
#include <memory>

namespace nv::test {

struct WiredApp {
    // The day the window opens on.
    struct Day {
        // A build with the maker's keys, signed in, with a wallet to spend from.
        bool wallet = false;
        // The stand-in sells as on a wallet day, but the build holds no server
        // keys, as the test build itself.
        bool keyless = false;
        // Set up before the window reads the engine's files.
        std::function<void(sim::SimWorld&)> prepare;
        // The engine's block list and adjust switch, when the day needs them.
        std::function<void(sim::FeatureEngine&)> features;
        // The engine's statistics, when the day needs them, counting today's use.
        std::function<void(sim::StatsEngine&)> stats;
        // The engine's study schedules, which close what they name while a window is on.
        std::function<void(sim::StudyEngine&)> study;
        qint64 engineVersion = 54;
    };

    SimDay day;
    std::unique_ptr<sim::FeatureEngine> features;
    std::unique_ptr<sim::StatsEngine> stats;
    std::unique_ptr<sim::StudyEngine> study;
    GuardState guard;
    platform::SingleInstance instance;
    AppDelegate delegate;
    AppParts parts{*qApp, instance, delegate, guard};
    std::unique_ptr<MainWindow> window;

    // `name` is the one-copy socket's, so walks running side by side do not meet.
    explicit WiredApp(const QString& name);
    WiredApp(const QString& name, const Day& start);
    ~WiredApp();

    // Lets the window lay out and paint what the last step changed.
    static void settle();

    // A text size and a light or dark look, named for the pictures.
    struct Look {
        DynamicTypeSize size;
        NVAppearance::Mode mode;
        const char* name;
        void apply() const;
    };
    // 100 % and 200 % text, and 200 % in the dark.
    static QList<Look> looks();
};

} // namespace nv::test
