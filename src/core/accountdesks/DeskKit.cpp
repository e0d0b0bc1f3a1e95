/*
 * Builds the desks' confirmation toasts and tells when to keep quiet; it holds no state, so a
 * caller may name another toast centre on each call.
 */
#include "core/accountdesks/DeskKit.h"

#include "core/engine/NVNamespace.h"
#include "core/install/DemoTestBuild.h"
#include "core/kit/NVToastCenter.h"

namespace nv::DeskKit {

void toast(NVToastCenter* center, bool ok, const QString& lead, const QString& text)
{
    NVToast toast;
    toast.glyph = ok ? NVStateGlyphKind::check : NVStateGlyphKind::warning;
    toast.lead = lead;
    toast.text = text;
    (center ? *center : NVToastCenter::shared()).show(toast);
}

bool silenced()
{
    return DemoTestBuild::testEdition();
}

} // namespace nv::DeskKit
