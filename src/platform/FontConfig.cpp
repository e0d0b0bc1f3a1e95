#include "platform/FontConfig.h"

#include "platform/FontMatch.h"

#include <QThreadPool>

#include <fontconfig/fontconfig.h>

namespace nv::platform::FontConfig {

void loadAhead()
{
    QThreadPool::globalInstance()->start([] {
        if (FcInit())
            FontMatch::indexAhead();
    });
}

} // namespace nv::platform::FontConfig
