#include "app/DiagnosticsWiring.h"

#include "app/AppParts.h"
#include "core/selftest/ProtectionTestDesk.h"

namespace nv::DiagnosticsWiring {

void wire(AppParts& parts)
{
    // First look two minutes after start, then hourly; a test once a day.
    ProtectionTestDesk::shared().startDaily(parts.guard);
}

} // namespace nv::DiagnosticsWiring
