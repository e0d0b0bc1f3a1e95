// An updater over a local feed server and a release key made in the test,
// with a fake clock; the setup can be adjusted before the updater is made.
#pragma once

#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "support/HttpStub.h"
#include "core/install/ReleaseSigning.h"
#include "core/install/Updater.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace nv::test {

inline const QString kFeed = QStringLiteral("/norvale/v1/releases/linux/real/latest.json");

struct UpdaterFixture {
    FakeClock clock;
    TempDir dir;
    HttpStub server;
    ReleaseKey signer;
    Prefs prefs{dir.filePath("prefs.json")};
    std::unique_ptr<Updater> updater;

    explicit UpdaterFixture(const QString& appVersion = "1.4.0",
                            const std::function<void(Updater::Setup&, const TempDir&)>& adjust = {})
    {
        Updater::Setup setup;
        setup.appVersion = appVersion;
        setup.feedURL = server.url(kFeed);
        setup.releaseKeysJWKS = signer.jwks();
        setup.deviceIDFile = dir.filePath("device-id");
        setup.systemVersion = QList<int>{14, 2, 0};
        setup.timeoutMs = 1500;
        setup.firstCheckMs = 0;
        if (adjust)
            adjust(setup, dir);
        updater = std::make_unique<Updater>(setup, &prefs);
    }
    qint64 now() const { return Clock::now().toSecsSinceEpoch(); }
    void offer(const QJsonObject& payload) { serve(QJsonDocument(signer.feed(payload)).toJson()); }
    void serve(const QByteArray& body, int status = 200) { server.set(kFeed, {status, body}); }
    // One check, run to its end.
    void check(bool manual)
    {
        QSignalSpy done(updater.get(), &Updater::checked);
        updater->check(manual);
        ASSERT_TRUE(done.wait(5000));
    }
};

} // namespace nv::test
