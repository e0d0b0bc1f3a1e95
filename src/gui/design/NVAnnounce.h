// Polite spoken confirmations for screen-reader users ("Saved", "Copied").
#pragma once

#include <QString>

namespace nv::NVAnnounce {

// Speaks the text on the active window, else the main window, else the
// application; an empty text or a missing application says nothing.
void polite(const QString& text);

} // namespace nv::NVAnnounce
