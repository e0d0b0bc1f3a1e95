// The snapshot's file form, the contract between the application and the
// widget program. Written compact with sorted keys, "/" escaped as "\/",
// integers as integers, dates as seconds since 1970 with their fraction and
// absent fields left out; a number that is not finite fails the whole record.
// Read strictly: a missing or null required key, a value of another kind, a
// fraction in an integer or an unknown enumeration value makes the whole file
// unreadable; unknown keys are ignored at every level and null reads as absent.
#pragma once

#include "core/base/Result.h"
#include "core/widgets/NVWidgetSnapshot.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv::NVWidgetSnapshotCoding {

// At most this many entries in any list of the file.
inline constexpr qsizetype kMaxListEntries = 64;

// Nothing when a number is not finite.
std::optional<QJsonObject> toJson(const NVWidgetSnapshot& snapshot);
std::optional<QByteArray> encode(const NVWidgetSnapshot& snapshot);

std::optional<NVWidgetSnapshot> fromJson(const QJsonObject& object);
std::optional<NVWidgetSnapshot> decode(const QByteArray& bytes);
// The same, or why the bytes are no snapshot, in plain words for the log.
Result<NVWidgetSnapshot, QString> decodeOrWhy(const QByteArray& bytes);

} // namespace nv::NVWidgetSnapshotCoding
