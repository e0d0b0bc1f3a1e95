// A store over a temporary engine folder, on a clock that moves only when
// told, with a ping the test answers when it likes.
#pragma once

#include "core/protection/GuardState.h"
#include "support/EngineFolder.h"
#include "support/FakeClock.h"

#include <QJsonObject>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <memory>

namespace nv::test::guard {

// 2026-01-01 12:00 UTC.
inline constexpr double T0 = 1'767'268'800;

inline QDateTime at(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), Qt::UTC);
}

// A ping the test answers when it likes; counts how often it was sent.
struct FakePing {
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>(0);
    std::shared_ptr<std::atomic<int>> sent = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<QJsonObject> reply = std::make_shared<QJsonObject>(QJsonObject{{QStringLiteral("ok"), true}});
    std::shared_ptr<std::atomic<bool>> ok = std::make_shared<std::atomic<bool>>(true);
    // A refusal: the engine answers, its reply not ok.
    std::shared_ptr<std::atomic<bool>> refused = std::make_shared<std::atomic<bool>>(false);

    std::function<EngineResult()> fn() const
    {
        return [gate = gate, sent = sent, reply = reply, ok = ok, refused = refused] {
            ++*sent;
            gate->acquire();
            EngineResult r;
            r.ok = *ok && !*refused;
            if (*ok)
                r.reply = ControlReply{200, *reply};
            return r;
        };
    }
};

struct Store {
    test::EngineFolder folder;
    test::FakeClock clock{at(T0)};
    FakePing ping;
    GuardState::Neighbours neighbours;
    // What a sign-in note fetches afterwards; none: nothing is fetched.
    std::function<AccountResult<AccountStatus>()> accountStatus;
    std::unique_ptr<GuardState> store;

    Store() { folder.makeCurrent(); }
    ~Store()
    {
        // A ping still waiting must not outlive the test's objects.
        ping.gate->release(100);
        store.reset();
        QTest::qWait(20);
    }

    // `builtInKeys`: the usable server keys the build holds (none: a build without accounts).
    GuardState& make(int builtInKeys = 1)
    {
        GuardState::Backend b;
        b.ping = ping.fn();
        b.fetchCustomDomains = [] { return std::optional<QList<Engine::CustomDomain>>(); };
        b.accountStatus = accountStatus;
        GuardState::Options o;
        o.intervalMs = 0;
        o.zone = QTimeZone::utc();
        o.builtInKeyCount = builtInKeys;
        store = std::make_unique<GuardState>(b, neighbours, o);
        return *store;
    }

    void install(qint64 version = 54)
    {
        folder.file(QStringLiteral("norvale_filter.py"), "# add-on");
        folder.version(QString::number(version));
    }
};

} // namespace nv::test::guard
