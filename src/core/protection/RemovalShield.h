// The removal shield: while on, the engine refuses to be removed. The marker
// file says it is on (engines before 54 need no marker); a switch-off time,
// in engine time, ends it. Nothing of it holds while the engine is not
// installed or a demonstration runs.
#pragma once

#include "core/base/EnginePaths.h"
#include "core/install/DemoTestBuild.h"

#include <QDateTime>

#include <optional>

namespace nv {

struct RemovalShield {
    bool on = false;
    // When the shield switches off, in wall-clock time; only while it is on.
    std::optional<QDateTime> offAt;

    bool operator==(const RemovalShield&) const = default;

    struct Input {
        bool installed = false;
        qint64 engineVersion = 0;
        double now = 0;
        double skew = 0;
        // The shield reads as off while a demonstration runs.
        bool demoRunning = DemoTestBuild::state().has_value();
    };

    // Reads removal-shield and removal-shield.off-at in the top engine folder.
    static RemovalShield read(const Input& input, const EnginePaths& paths = EnginePaths::current());
    // The rule itself, given the switch-off file's text (if readable) and the marker.
    static RemovalShield of(const Input& input, const std::optional<QString>& offAtText, bool marker);
};

} // namespace nv
