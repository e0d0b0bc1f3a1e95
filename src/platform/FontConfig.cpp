#include "platform/FontConfig.h"

#include <QThreadPool>

#include <fontconfig/fontconfig.h>

namespace nv::platform::FontConfig {

void loadAhead()
{
    QThreadPool::globalInstance()->start([] { (void)FcInit(); });
}

} // namespace nv::platform::FontConfig
