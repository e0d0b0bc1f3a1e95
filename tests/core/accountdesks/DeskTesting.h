// What the account desk tests share: the engine stand-in with the desks'
// replies, a protection state to hand the desks, a toast centre of the test's
// own, and waiting for answers that run off the GUI thread.
#pragma once

#include "core/accountdesks/GuardSnapshot.h"
#include "core/kit/NVToastCenter.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/DeskEngine.h"
#include "tools/engine-sim/FeatureEngine.h"
#include "support/Patience.h"

#include <QTest>

namespace nv::test {

struct DeskSim {
    explicit DeskSim(qint64 version = 45) : engine(version), features(engine.sim()), desks(engine.sim()) {}

    // Requests of one action and op so far.
    qsizetype asked(const QString& action, const QString& op) const
    {
        qsizetype n = 0;
        for (const auto& r : engine.sim().requests())
            n += r.action == action && r.op == op;
        return n;
    }
    // Waits until the engine saw `count` such requests, then lets their
    // answers come back to the GUI thread.
    bool answered(const QString& action, const QString& op, qsizetype count = 1) const
    {
        const bool seen = nv::test::waitUntil([&] { return asked(action, op) >= count; }, 5000);
        QTest::qWait(150);
        return seen;
    }

    mutable SimEngine engine;
    sim::FeatureEngine features;
    sim::DeskEngine desks;
};

inline GuardSnapshot linkedState(std::optional<QString> email = QStringLiteral("a•••@example.com"))
{
    GuardSnapshot s;
    s.installed = true;
    s.engineRunning = true;
    s.engineVersion = 45;
    s.account.present = true;
    s.account.linked = true;
    s.account.emailMasked = std::move(email);
    return s;
}

inline GuardSnapshot signedOutState()
{
    GuardSnapshot s = linkedState(std::nullopt);
    s.account.linked = false;
    return s;
}

// A centre whose toasts stay until the next one, so a test can read them.
struct Toasts {
    Toasts()
    {
        center.setScheduler([](int, QObject*, std::function<void()>) {});
    }
    QString last() const
    {
        const auto& t = center.current();
        if (!t)
            return {};
        return QString::fromLatin1(t->glyph == NVStateGlyphKind::check ? "check" : "warning") + u'|' + t->lead + u'|' + t->text;
    }
    NVToastCenter center;
};

} // namespace nv::test
