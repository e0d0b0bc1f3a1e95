// One pass of the Today page's focus housekeeping: reload the focus desk,
// report setup and present what came due for a signed-in person, or the
// top-up suggestion for one who is not; hand a top-up picked before sign-in
// to the wallet; close goals whose session is over. The page runs a pass when
// it comes on screen and then at its own pace. GUI thread only.
#pragma once

#include <QDateTime>
#include <QString>

namespace nv {

class FocusDesk;
class FocusRouter;
class GuardState;
class NVFocusGoals;

struct FocusHousekeeping {
    GuardState& state;
    FocusDesk& desk;
    FocusRouter& router;
    NVFocusGoals& goals;

    void pass(const QDateTime& now) const;
};

} // namespace nv
