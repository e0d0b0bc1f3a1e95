// The focus tests' world: the engine stand-in on a free port with its own
// folder, its stateful world on a clock the test drives, a fresh focus desk,
// and no toast or preference left over from another test.
#pragma once

#include "core/base/Prefs.h"
#include "core/focus/FocusDesk.h"
#include "core/kit/NVToastCenter.h"
#include "core/protection/GuardState.h"
#include "platform/OSInternet.h"
#include "support/FakeClock.h"
#include "support/SimDay.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include <QTest>

#include <memory>

namespace nv::test {

struct FocusSim {
    FakeClock clock{QDateTime(QDate(2026, 3, 5), QTime(10, 0), QTimeZone::utc())};
    SimEngine engine{54};
    sim::SimWorld world{engine.folder().path(), [this] { return double(clock.now().toMSecsSinceEpoch()) / 1000.0; }};
    std::unique_ptr<FocusDesk> desk;

    FocusSim()
    {
        for (const QString& key : Prefs::shared().keys())
            Prefs::shared().remove(key);
        NVToastCenter::shared().setCurrent(std::nullopt);
        platform::OSInternet::shared().setWorks(true);
        world.install(engine.sim());
        desk = std::make_unique<FocusDesk>();
        desk->setTimeZone(QTimeZone::utc());
    }

    // The protection store over this engine, installed, looking only when asked.
    std::unique_ptr<GuardState> installedGuard()
    {
        world.setInstalled(true);
        return std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{},
                                            SimDay::lookWhenAsked());
    }

    // One reload of its own, landed (after any already on its way).
    bool reload(bool signedIn = true, bool fresh = false)
    {
        if (!nv::test::waitUntil([&] { return !desk->reloading(); }, 10000))
            return false;
        desk->refresh(signedIn, fresh);
        return nv::test::waitUntil([&] { return !desk->reloading(); }, 10000);
    }

    int sent(const QString& action, const QString& op)
    {
        int n = 0;
        for (const auto& r : engine.sim().requests())
            n += r.action == action && r.op == op ? 1 : 0;
        return n;
    }

    std::optional<QString> toast() const
    {
        const auto& t = NVToastCenter::shared().current();
        return t ? std::optional<QString>(t->text) : std::nullopt;
    }
};

// Waits for a command's answer.
struct Answered {
    std::optional<FocusReply> reply;
    int calls = 0;
    FocusDesk::Done done()
    {
        return [this](const FocusReply& r) {
            reply = r;
            ++calls;
        };
    }
    bool wait() { return nv::test::waitUntil([&] { return calls > 0; }, 10000); }
};

} // namespace nv::test
