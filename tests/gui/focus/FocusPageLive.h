// The focus screens' live world: the focus tests' engine stand-in and desk,
// an installed protection store over it, a router of their own and a window
// to put sheets over; signing in links the stand-in's account.
#pragma once

#include "core/focus/FocusRouter.h"
#include "core/focus/FocusSim.h"
#include "core/protection/GuardState.h"
#include "support/Patience.h"

#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <memory>

namespace nv::test {

struct FocusPageLive {
    FocusSim s;
    std::unique_ptr<GuardState> state;
    FocusRouter router;
    QWidget window;

    // A build with server keys offers accounts, and so the inline sign-in;
    // `keyless` is a build without them, whatever this one was built with.
    explicit FocusPageLive(bool accounts = false, bool keyless = false)
    {
        s.world.setInstalled(true);
        GuardState::Options options = SimDay::lookWhenAsked();
        if (accounts)
            options.builtInKeyCount = 1;
        if (keyless)
            options.builtInKeyCount = 0;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, options);
        window.resize(900, 800);
        window.show();
    }

    bool signIn()
    {
        s.world.setAccount(QJsonObject{{"linked", true}, {"device_id", "M1"}, {"updated_at", 1.0}});
        const bool linked = nv::test::waitUntil([&] {
            state->refresh();
            QTest::qWait(20);
            return state->account().linked;
        }, 10000);
        return linked && s.reload();
    }
};

} // namespace nv::test
