// What the tray item shows for the day at a glance: one glyph, an optional
// short text (a countdown, the days on track) and the sentence a screen
// reader says for it. A plain record, rebuilt every second from the
// published state; nothing is kept between builds.
#pragma once

#include "core/display/NVSector.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nv {

struct StatusItemModel {
    // The ring style counts down timed states; the mark style shows a glyph alone.
    enum class Style { rule, mark };
    // A brand mark, or the time-left ring at `fraction`.
    enum class Glyph { open, closed, paid, ring };

    struct DeepRun {
        QDateTime start;
        QDateTime end;
    };

    Glyph glyph = Glyph::open;
    double fraction = 1;
    std::optional<QString> text;
    QString spoken;
    // What it shows moves with the clock (a deep session, paid time, an open door), not only with the state.
    bool countsDown = false;

    bool operator==(const StatusItemModel&) const = default;

    // The engine is not installed: the open mark alone, whatever else holds.
    static StatusItemModel notInstalled(const QString& displayName);
    // A running deep-focus session comes first; otherwise the featured
    // sector's state decides.
    static StatusItemModel make(const NVSector& hero, qint64 days, Style style, const QDateTime& now,
                                const QString& language, const std::optional<DeepRun>& deep,
                                const QString& displayName);

    // "0:42" for the last minute, else the whole minutes left rounded up.
    static QString deepCountdown(double left, const QString& language);
    static QString deepSpoken(double left, const QDateTime& end, const QString& language,
                              const QString& displayName);
    // "1 day on track", "12 days on track".
    static QString daysText(qint64 days, const QString& language);
};

} // namespace nv
