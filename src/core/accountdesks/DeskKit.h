// Small things the account desks share: their confirmation toasts and the
// rule that keeps them quiet in the test edition and in a demonstration.
#pragma once

#include <QString>

namespace nv {

class NVToastCenter;

namespace DeskKit {

// A toast that is not about money: the check glyph when `ok`, else the warning
// glyph. Shown on `center`, or on the shared centre when none is given.
void toast(NVToastCenter* center, bool ok, const QString& lead, const QString& text);

// True in the test edition's build channel or while a demonstration state is set.
bool silenced();

} // namespace DeskKit
} // namespace nv
