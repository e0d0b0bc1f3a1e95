// The account's devices, each area's two doors and the wallet's balance text
// as display values, from the protection state and a clock. Pure, like the
// sector adapter beside them.
#pragma once

#include "core/display/NVDevice.h"
#include "core/display/NVDoorStatus.h"
#include "core/display/NVGuardValues.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nv::NVGuardAdapters {

// One row per device of the account file, in order; the account store's
// list fills in what the file leaves out.
QList<NVDevice> nvDevices(const NVGuardValues& g);

// The now door and the later door of a target ("yt", "ig", "vert"), with
// weekday words in `language`.
NVDoorPairStatus nvDoors(const NVGuardValues& g, const QString& target, const QDateTime& now,
                         const QString& language);

// The balance as money text for a linked account with an active wallet.
std::optional<QString> nvWalletText(const NVGuardValues& g);

} // namespace nv::NVGuardAdapters
