#include "Patience.h"

#include <QtGlobal>

#include <algorithm>

namespace nv::test {

int patienceFactor()
{
    static const int factor = [] {
        bool ok = false;
        const int asked = qEnvironmentVariableIntValue("NV_TEST_PATIENCE", &ok);
        // Only ever longer than the build's own, and never absurd.
        return std::clamp(ok ? std::max(asked, NV_TEST_PATIENCE) : NV_TEST_PATIENCE, 1, 20);
    }();
    return factor;
}

} // namespace nv::test
