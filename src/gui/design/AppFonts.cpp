#include "gui/design/AppFonts.h"

#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"

namespace nv::AppFonts {

void registerOnFirstUse()
{
    NVFonts::addOnFirstUse();
    QuobiFonts::holdTests();
    QuobiFonts::registerOnFirstUse();
}

void afterFirstPaint()
{
    NVFonts::registerFonts();
    QuobiFonts::releaseTests();
}

QMap<QString, bool> registerAll()
{
    QMap<QString, bool> found = NVFonts::registerFonts();
    found.insert(QuobiFonts::registerFonts());
    return found;
}

} // namespace nv::AppFonts
