// The account's devices as the deep-focus texts name them.
#pragma once

#include "core/account/AccountDevice.h"
#include "core/kit/V3Words.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace nv::DeepDevices {

QString platformName(const std::optional<QString>& platform);
QStringList names(const QList<AccountDevice>& devices, const std::optional<QString>& thisDeviceID, const V3Words& w);
bool hasIphone(const QList<AccountDevice>& devices);

} // namespace nv::DeepDevices
