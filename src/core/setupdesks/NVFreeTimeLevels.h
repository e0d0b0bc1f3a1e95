// Whether a category may be set to "off" (no limit), from the free-time record
// of the engine's signed configuration, and the free-time choices a category
// row offers. Without a valid signed record, "off" is offered only to a
// category that is already off.
#pragma once

#include "core/setup/NVCategoryChoice.h"
#include "core/setup/NVFreeTimeValue.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace nv::NVFreeTimeLevels {

inline constexpr qint64 kMaxBytes = 1024 * 1024;

// Where the engine keeps its configuration: newer engines one folder deeper.
QString defaultPath();
// The "free_time" object of a configuration signed by a key of `keysJSON`.
// Reads a file: call it off the GUI thread.
std::optional<QJsonObject> readFreeTime(const QString& path, const QString& keysJSON);
// readFreeTime at the default path with the key built into this copy.
std::optional<QJsonObject> readFreeTime();
bool offAllowed(const std::optional<QJsonObject>& freeTime);
QList<NVCategoryChoice> choices(bool offAllowed, const NVFreeTimeValue& current);

} // namespace nv::NVFreeTimeLevels
