// What the focus page draws from: the two mode cards, the lengths on offer,
// the start button's title and whether it is enabled, why Deep Focus cannot
// start, which block stands in place of the start button, and the line of a
// running Focus Lock. A plain value, computed on every render.
#pragma once

#include "core/focus/V3DeepState.h"
#include "core/focus/V3Duration.h"
#include "core/focus/V3Pricing.h"
#include "core/kit/V3Words.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

#include <optional>

namespace nv {

struct FocusPageModel {
    enum class Mode { traps, deep };
    enum class DeepGate { ready, signIn, offline, noAccounts };
    struct ModeCard {
        Mode mode = Mode::traps;
        QString title;
        QString sub;
        bool operator==(const ModeCard&) const = default;
    };

    V3Words w;
    Mode mode = Mode::traps;
    std::optional<qint64> picked;
    QList<V3Duration> durations;
    QDateTime now;
    QTimeZone tz = QTimeZone::systemTimeZone();
    bool signedIn = false;
    std::optional<V3Pricing> pricing;
    std::optional<QDateTime> focusLockUntil;
    std::optional<V3DeepSession> deepRunning;
    std::optional<qint64> wallet;
    bool internetWorks = true;
    bool accountsInBuild = true;
    bool canHide = true; // the desktop lets a session hide other apps

    // The pricing's lengths, else the built-in list.
    static QList<V3Duration> offered(const std::optional<V3Pricing>& pricing);

    QList<ModeCard> modes() const;
    std::optional<QString> pickedTime() const;
    QString startTitle() const;
    std::optional<QString> blocker() const;
    bool canStart() const;
    DeepGate deepGate() const;
    QList<V3Duration> offeredDurations() const;
    std::optional<QString> lockedLine() const;

    bool operator==(const FocusPageModel&) const = default;

private:
    bool lockRunning() const { return focusLockUntil && *focusLockUntil > now; }
};

} // namespace nv
