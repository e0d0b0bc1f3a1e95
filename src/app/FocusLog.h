// Where the keyboard focus goes, told under the "nv.keys" logging category
// (off unless asked for), so a keyboard walk of the running program can
// follow it from outside the way a person follows the focus ring.
#pragma once

namespace nv::FocusLog {

void start();

} // namespace nv::FocusLog
