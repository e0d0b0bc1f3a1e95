// The pass and prompt sheets' tests: the focus screens' live world, with the
// store read again until a condition holds, signing out, and whether a part
// of a rebuilt sheet shows.
#pragma once

#include "gui/focus/FocusPageLive.h"
#include "support/Patience.h"

#include <functional>

namespace nv::test {

// Whether a part of that name shows in the sheet now (a part being rebuilt
// may linger hidden until its deletion).
inline bool shownIn(QWidget* sheet, const QString& name)
{
    for (QWidget* w : sheet->findChildren<QWidget*>(name))
        if (w->isVisibleTo(sheet))
            return true;
    return false;
}

struct PassLive : FocusPageLive {
    bool refreshUntil(const std::function<bool()>& done)
    {
        return nv::test::waitUntil([&] {
            state->refresh();
            QTest::qWait(20);
            return done();
        }, 10000);
    }
};

} // namespace nv::test
