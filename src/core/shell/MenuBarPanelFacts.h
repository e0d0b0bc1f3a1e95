// What the menu-bar panel says, apart from how it looks: its tick, its
// height, each sector's value, line and bar, the doors while a request
// runs, the focus row and the alert lines. Pure functions of records and a
// clock, so every rule is tested without a window.
#pragma once

#include "core/display/NVDevice.h"
#include "core/display/NVDoorStatus.h"
#include "core/display/NVSector.h"
#include "core/kit/NVTagState.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace nv::MenuBarPanelFacts {

// 1 second while a countdown shows (paid, door or pending), else 15.
int tickSeconds(const QList<NVSector>& sectors);

// The scroll area's height: the content's, between 240 points and the
// screen's visible height less 40 (at least 400; 860 with no screen known).
// Nothing measured yet (1 point or less) counts as 560.
double scrollHeight(std::optional<double> visibleScreenHeight, double measured);
// The same within a room of its own (a window's on the screen): the content's
// height, between 240 points and the room.
double scrollHeightWithin(double room, double measured);
// A newly measured height replaces the kept one only above 1 point and
// when it differs by more than half a point.
bool takesMeasure(double kept, double reported);

// The right-hand value of a sector row: a figure or a state tag.
struct RowValue {
    enum class Kind { figure, tag };
    Kind kind = Kind::figure;
    QString text;
    bool money = false;
    NVTagState tag;
    bool operator==(const RowValue&) const = default;
};
RowValue rowValue(const NVSector& sector, const QDateTime& now);
// The featured block's head row shows no value in focus lock or closed.
bool headShowsValue(NVSector::State::Kind kind);

// The countdown or status line under the featured sector; none when open.
std::optional<QString> line(const NVSector& sector, const QDateTime& now);

// The allowance bar: fraction of the total left and its tone.
struct Rule {
    enum class Tone { accent, gold, quiet };
    double fraction = 0;
    Tone tone = Tone::quiet;
    bool operator==(const Rule&) const = default;
};
Rule rule(const NVSector& sector, double left);
bool showsRule(NVSector::State::Kind kind);
bool showsDoors(NVSector::State::Kind kind);

// The pair of doors while a request for the target may be running.
NVDoorPairStatus doors(NVDoorPairStatus statuses, const QMap<QString, NVDoorKind>& working, const QString& target);

// The focus row: its text and its button's title.
struct FocusRow {
    QString text;
    QString button;
    bool operator==(const FocusRow&) const = default;
};
// `until` counts only while it lies after `now`.
std::optional<QDateTime> lockEnd(const std::optional<QDateTime>& until, const QDateTime& now);
FocusRow focusRow(const std::optional<QDateTime>& lockEnd);

// One alert line of the footer; `warning` draws the warning glyph, else the info icon.
struct Alert {
    QString text;
    bool warning = false;
    bool operator==(const Alert&) const = default;
};
// Engine not answering, the first other device without protection, an update ready.
QList<Alert> alerts(bool engineRunning, const QList<NVDevice>& devices, const std::optional<QString>& updateVersion,
                    const QDateTime& now);

} // namespace nv::MenuBarPanelFacts
