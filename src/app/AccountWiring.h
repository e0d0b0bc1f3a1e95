// The account area in the running application: the settings' account and
// devices sections, the e-mail sheet's presenter on the main window, and the
// other-apps switch sent each time the window comes on screen.
#pragma once

namespace nv {

struct AppParts;

namespace AccountWiring {

// Once the window exists.
void wire(AppParts& parts);
// The account and devices sections and the account sheets.
void registerSections();

} // namespace AccountWiring
} // namespace nv
