// Who may administer this machine: membership of the administrators' groups
// ("sudo", "wheel" or "admin"), read from the user and group databases.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nv::platform::UserGroups {

// The names of the groups of a user, from its primary group on; none when
// the user has no entry or the list cannot be read.
std::optional<QStringList> groupsOf(const QString& user);
// The login name of the person running the application.
QString currentUser();

} // namespace nv::platform::UserGroups
