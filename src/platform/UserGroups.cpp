/*
 * Looks up users and groups through the reentrant C library calls, whose records point into
 * buffers the caller owns, so each name is copied into a QString while its buffer still stands.
 */
#include "platform/UserGroups.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace nv::platform::UserGroups {

std::optional<QStringList> groupsOf(const QString& user)
{
    const QByteArray name = user.toLocal8Bit();
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // On a short array getgrouplist returns -1 and puts the needed number in count. With 100
    // groups the array grows to 164, the spare 64 leaving room for groups added in between, and
    // count ends at 100.
    if (getgrouplist(name.constData(), found->pw_gid, groups.data(), &count) < 0) {
        // Too few places: once more with room for all the first read reported.
        groups.resize(std::size_t(count) + 64);
        count = int(groups.size());
        if (getgrouplist(name.constData(), found->pw_gid, groups.data(), &count) < 0)
            return std::nullopt;
    }
    QStringList names;
    std::vector<char> groupBuffer(16384);
    for (int i = 0; i < count; ++i) {
        struct group g {};
        struct group* gFound = nullptr;
        // A group id without an entry is skipped, so the list can be shorter than count.
        if (getgrgid_r(groups[std::size_t(i)], &g, groupBuffer.data(), groupBuffer.size(), &gFound) == 0 && gFound)
            names << QString::fromLocal8Bit(gFound->gr_name);
    }
    return names;
}

QString currentUser()
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace nv::platform::UserGroups
