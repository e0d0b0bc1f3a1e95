// One refresh pass of the protection state over a full engine folder: the
// add-on, version, removal files, limits, a fortnight of state with windows,
// grants, a pass and paid time, the account with its wallet and devices, the
// server keys, focus and health. It runs every 5 seconds on the GUI thread
// for the life of the application; the goal is under 1 ms once the files
// are in the page cache.
#include "core/base/Clock.h"
#include "core/base/EnginePaths.h"
#include "core/base/Prefs.h"
#include "core/protection/DayKey.h"
#include "core/protection/GuardState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void writeJson(const QString& path, const QJsonObject& json)
{
    write(path, QJsonDocument(json).toJson(QJsonDocument::Compact));
}

void fillEngineFolder(const QString& dir, double now)
{
    const QDir d(dir);
    write(d.filePath(QStringLiteral("norvale_filter.py")), "# add-on\n");
    write(d.filePath(QStringLiteral("version")), "54\n");
    write(d.filePath(QStringLiteral("removal-shield")), "");
    write(d.filePath(QStringLiteral("uninstall.request")), QByteArray::number(qint64(now) - 60) + " 86400 3600\n");
    writeJson(d.filePath(QStringLiteral("data/limits.json")),
              QJsonObject{{QStringLiteral("daily"), 600},
                          {QStringLiteral("yt"), QJsonObject{{QStringLiteral("daily"), 900}}},
                          {QStringLiteral("ig"), QJsonObject{{QStringLiteral("daily"), 600}}}});

    QJsonObject history;
    const QDateTime today = QDateTime::fromSecsSinceEpoch(qint64(now), Qt::UTC);
    for (int i = 0; i < 14; ++i)
        history.insert(nv::DayKey::of(today.addDays(-i)),
                       QJsonObject{{QStringLiteral("yt"), 300 + i * 20},
                                   {QStringLiteral("ig"), 200 + i * 10},
                                   {QStringLiteral("vert"), 60},
                                   {QStringLiteral("limit"), 900},
                                   {QStringLiteral("blocks"), QJsonObject{{QStringLiteral("youtube.com"), i}}}});
    const QJsonObject state{
        {QStringLiteral("yt"), QJsonObject{{QStringLiteral("ws"), now - 3600}, {QStringLiteral("used"), 420}}},
        {QStringLiteral("ig"), QJsonObject{{QStringLiteral("ws"), now - 600}, {QStringLiteral("used"), 120}}},
        {QStringLiteral("vert"),
         QJsonObject{{QStringLiteral("ws"), now - 600}, {QStringLiteral("used"), 30}, {QStringLiteral("on"), true}}},
        {QStringLiteral("grants"), QJsonObject{{QStringLiteral("ig"), QJsonObject{{QStringLiteral("until"), now + 300}}}}},
        {QStringLiteral("pass"), QJsonObject{{QStringLiteral("target"), QStringLiteral("yt")},
                                             {QStringLiteral("at"), now + 600},
                                             {QStringLiteral("until"), now + 1200}}},
        {QStringLiteral("pass_log"), QJsonArray{now - 86400, now - 2 * 86400}},
        {QStringLiteral("paid"), QJsonObject{{QStringLiteral("p1"), QJsonObject{{QStringLiteral("tgt"), QStringLiteral("vert")},
                                                                              {QStringLiteral("at"), now - 60},
                                                                              {QStringLiteral("until"), now + 900}}}}},
        {QStringLiteral("rules"), QJsonObject{{QStringLiteral("vert_free_seconds"), 90}}},
        {QStringLiteral("history"), history},
    };
    writeJson(d.filePath(QStringLiteral("data/state.json")), state);
    writeJson(d.filePath(QStringLiteral("data/focus.json")), QJsonObject{{QStringLiteral("until"), now + 1800}});

    QJsonObject health{{QStringLiteral("checked"), now}, {QStringLiteral("custom_count"), 3}};
    for (const char* key : {"proxy_up", "proxy_loaded", "proxy_settings", "pf_enabled", "pf_rules", "cert_trusted"})
        health.insert(QLatin1String(key), true);
    writeJson(d.filePath(QStringLiteral("health.json")), health);

    QJsonArray devices;
    for (int i = 0; i < 4; ++i)
        devices.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("M%1").arg(i)},
                                   {QStringLiteral("name"), QStringLiteral("Mac %1").arg(i)},
                                   {QStringLiteral("protection"), QStringLiteral("on")}});
    writeJson(d.filePath(QStringLiteral("data/account.json")),
              QJsonObject{{QStringLiteral("linked"), true},
                          {QStringLiteral("device_id"), QStringLiteral("M0")},
                          {QStringLiteral("updated_at"), now},
                          {QStringLiteral("user"), QJsonObject{{QStringLiteral("email_masked"), QStringLiteral("a***@b.eu")}}},
                          {QStringLiteral("wallet"),
                           QJsonObject{{QStringLiteral("enabled"), true},
                                       {QStringLiteral("balance"), QJsonObject{{QStringLiteral("minor"), 1250},
                                                                               {QStringLiteral("currency"), QStringLiteral("EUR")}}}}},
                          {QStringLiteral("devices"), devices}});
    writeJson(d.filePath(QStringLiteral("server-keys.json")),
              QJsonObject{{QStringLiteral("keys"), QJsonArray{QJsonObject{{QStringLiteral("kty"), QStringLiteral("EC")},
                                                                          {QStringLiteral("crv"), QStringLiteral("P-256")},
                                                                          {QStringLiteral("kid"), QStringLiteral("k1")},
                                                                          {QStringLiteral("x"), QStringLiteral("AAAA")},
                                                                          {QStringLiteral("y"), QStringLiteral("AAAA")}}}}});
    write(d.filePath(QStringLiteral("custom-domains.txt")), "example.com\nnews.example.org\n");
}

} // namespace

static void BM_GuardStateRefresh(benchmark::State& state)
{
    int argc = 1;
    char name[] = "nv_bench";
    char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    QTemporaryDir prefs;
    nv::Prefs::useSharedFile(prefs.filePath(QStringLiteral("prefs.json")));
    QTemporaryDir dir;
    fillEngineFolder(dir.path(), nv::Clock::nowSeconds());
    nv::EnginePaths paths;
    paths.engineDir = dir.path();
    nv::EnginePaths::setCurrent(paths);

    // No engine to ping: the pass alone is measured.
    nv::GuardState::Options options;
    options.intervalMs = 0;
    nv::GuardState store(nv::GuardState::Backend{}, nv::GuardState::Neighbours{}, options);
    if (!store.installed() || store.week().size() != 7 || !store.account().linked) {
        state.SkipWithError("the engine folder was not read");
        return;
    }
    for (auto _ : state)
        store.refresh();
    nv::EnginePaths::resetCurrent();
}
BENCHMARK(BM_GuardStateRefresh)->Unit(benchmark::kMicrosecond);
