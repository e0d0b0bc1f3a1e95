// What the "Open Focus Lock" action does, in the application only: the
// launcher's action and a desktop widget's menu hand its address over, and
// the address's route lands here. Flags are set, never toggled, so running it
// twice leaves the same state as once. GUI thread.
#pragma once

namespace nv::NVWidgetActions {

// Counts as opened by a link (not a hidden login start); unless a spend sheet
// is open, Today with the Focus Lock sheet asked for; one event-loop turn
// later the main window comes forward.
void openFocusLock();

} // namespace nv::NVWidgetActions
