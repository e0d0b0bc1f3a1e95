// A setup desk whose server is never reached: every answer sent fails as
// offline, no server time and no cached table. For screens and models that
// need a desk but test nothing of the server.
#pragma once

#include "core/setupdesks/SetupDesk.h"

namespace nv::test {

inline SetupDesk::Backend offlineSetupBackend()
{
    return SetupDesk::Backend{
        [](const NVSetupAnswers&, const std::optional<QString>&) -> SetupDesk::SendResult {
            return err(AccountError{QStringLiteral("offline"), {}, {}, {}, {}, {}});
        },
        [] { return qint64(0); }, [] { return std::optional<NVSetupTable>(); }};
}

} // namespace nv::test
