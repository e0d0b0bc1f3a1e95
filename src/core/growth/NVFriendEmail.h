// The check of the e-mail typed into the stop-friend form: something, an at
// sign, a host with a dot and an ending of two characters or more, no blanks
// inside, at most 254 characters as people count them.
#pragma once

#include <QString>

namespace nv::NVFriendEmail {

bool valid(const QString& typed);

} // namespace nv::NVFriendEmail
