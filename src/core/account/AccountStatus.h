// The answer of the account operation "status": the account record and the
// device list, each only when the answer carried it.
#pragma once

#include "core/account/AccountFile.h"
#include "core/account/DeviceInfo.h"

#include <QList>

#include <optional>

namespace nv {

struct AccountStatus {
    std::optional<AccountFile> file;
    std::optional<QList<DeviceInfo>> devices;

    bool operator==(const AccountStatus&) const = default;
};

} // namespace nv
