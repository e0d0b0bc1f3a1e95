/*
 * Takes three file capabilities out of the calling thread's effective set on construction and puts
 * the saved set back on destruction, so both must run on the same thread.
 */
#include "support/WithoutFileRights.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace nv::test {

namespace {

constexpr unsigned bit(int capability) { return 1u << (capability % 32); }
constexpr unsigned kFileRights = bit(CAP_DAC_OVERRIDE) | bit(CAP_DAC_READ_SEARCH) | bit(CAP_FOWNER);

bool get(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool set(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

WithoutFileRights::WithoutFileRights()
{
    __user_cap_data_struct data[2]{};
    if (!get(data) || !(data[0].effective & kFileRights))
        return;
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    // The three bits lie below 32, so only the first word changes. The permitted set keeps them,
    // which is what lets the destructor raise them again.
    data[0].effective &= ~kFileRights;
    m_dropped = set(data);
}

WithoutFileRights::~WithoutFileRights()
{
    __user_cap_data_struct data[2]{};
    if (!m_dropped || !get(data))
        return;
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    set(data);
}

} // namespace nv::test
