// The name shown for what a spend or a paid window opens.
#pragma once

#include <QString>

namespace nv::TargetName {

// "site:<domain>" gives the domain; "yt", "ig" and "vert" their fixed names;
// anything else stays as it is.
QString of(const QString& target);

} // namespace nv::TargetName
