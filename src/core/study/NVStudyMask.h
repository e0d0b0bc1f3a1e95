// Week masks, one byte per minute of a week, and civil-date arithmetic. The
// rule engine compares, merges and walks plans through their masks; masks
// come back as the canonical slot list of a plan.
#pragma once

#include "core/study/NVStudyPlan.h"

#include <QByteArray>

#include <tuple>

namespace nv::NVStudy {

constexpr int kDayMinutes = 1440;
constexpr int kWeekMinutes = 10080;
// Bits of a mask byte.
constexpr quint8 kYt = 1, kIg = 2, kPack = 4, kWindow = 8;

// Always kWeekMinutes bytes; index (weekday - 1) * 1440 + minute of the day.
using Mask = QByteArray;

Mask maskOf(const Plan& plan);
// Canonical slots: one per distinct run of equal bytes within a day, grouped
// over the days that share it. Not capped at kMaxSlots.
QList<Slot> slotsOfMask(const Mask& mask);

// Division rounding towards minus infinity.
qint64 floorDiv(qint64 a, qint64 b);
qint64 daysFromCivil(qint64 y, qint64 m, qint64 d);
QString civil(qint64 days);
std::tuple<qint64, qint64, qint64> parts(const QString& day);

} // namespace nv::NVStudy
