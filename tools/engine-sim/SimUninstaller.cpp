#include "tools/engine-sim/SimUninstaller.h"

#include "tools/engine-sim/SimScript.h"

#include <QFile>

namespace nv::sim {

namespace {

// The engine's own clock in seconds; the request holds "asked wait".
const char* const kScript = R"sh(#!/bin/bash
D="$(cd "$(dirname "$0")" && pwd)"
R="$D/uninstall.request"
now=$(date +%s)
case "${1:-}" in
status)
    if [ -f "$R" ]; then cat "$R"; else echo "none"; fi
    ;;
cancel)
    rm -f "$R"
    echo "Removal cancelled. Protection stays on."
    ;;
"")
    if [ "${NORVALE_CONFIRM:-}" != "UNINSTALL" ]; then
        if [ -f "$R" ]; then echo "A removal is already asked." >&2; exit 3; fi
        wait=$(( 14 * 3600 + RANDOM % (9 * 3600) ))
        echo "$now $wait" > "$R.tmp" && mv "$R.tmp" "$R"
        echo "Removal asked."
        exit 0
    fi
    if [ -f "$R" ]; then
        read -r asked wait _ < "$R"
        asked=${asked%%.*}; wait=${wait%%.*}
        opens=$(( asked + wait ))
        if [ "$now" -lt "$opens" ] || [ "$now" -ge $(( opens + 5400 )) ]; then
            echo "The window to confirm is not open." >&2
            exit 4
        fi
    elif [ -e "$D/removal-shield" ]; then
        echo "The removal shield is on: ask first, then confirm after the wait." >&2
        exit 4
    fi
    rm -f "$R" "$D/norvale_filter.py"
    echo "Norvale was removed."
    ;;
*)
    echo "Unknown step: $1" >&2
    exit 2
    ;;
esac
)sh";

} // namespace

bool writeUninstaller(const QString& dir)
{
    // Laid out as an installed engine keeps it, so the check Norvale makes
    // before running an uninstaller passes: the script and its folder belong
    // to whoever runs the stand-in, and only they may change either. A
    // temporary folder starts private to its owner.
    return writeRunnable(dir + QStringLiteral("/norvale-uninstall.sh"), kScript)
        && QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther);
}

} // namespace nv::sim
