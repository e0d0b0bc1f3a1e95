// One refresh pass of the protection state over a full engine folder: the
// add-on, version, removal files, limits, a fortnight of state with windows,
// grants, a pass and paid time, the account with its wallet and devices, the
// server keys, focus and health. It runs every 5 seconds on the GUI thread
// for the life of the application. The argument scales the history days,
// the sites and the windows (10x and 100x); a warm pass should stay under
// 100 us at 1x and under 500 us at 10x, growing at most linearly.
#include "core/base/Clock.h"
#include "core/base/EnginePaths.h"
#include "core/base/FileCache.h"
#include "core/base/FileStamp.h"
#include "core/base/Prefs.h"
#include "core/protection/DayKey.h"
#include "core/protection/GuardState.h"
#include "Spread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

// Builds an engine folder in a temporary directory and times how long GuardState takes to refresh
// from it while the files stand still. Two small writers put bytes or compact JSON on disk, and
// the filler uses them to lay out files dated relative to one given moment. The benchmark points
// EnginePaths at that folder, builds the store, checks that the data arrived, waits for the file
// stamps to settle and refreshes once untimed. That order matters: the loop is meant to meet
// cached files, and the read counter shows whether it did.
void write(const QString& path, const QByteArray& bytes)
{
    // QFile does not create missing folders, so the parent is made first; the files under data/
    // depend on it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void writeJson(const QString& path, const QJsonObject& json)
{
    write(path, QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// Times are offsets from `now`, so windows and grants stand at the same phase whenever the
// benchmark runs. Besides history, sites and windows, `scale` also multiplies the pass log, the
// devices and the custom domains.
void fillEngineFolder(const QString& dir, double now, int scale)
{
    const QDir d(dir);
    write(d.filePath(QStringLiteral("norvale_filter.py")), "# add-on\n");
    write(d.filePath(QStringLiteral("version")), "54\n");
    // Opening for writing creates the file even though no bytes follow, so its presence is all it
    // supplies.
    write(d.filePath(QStringLiteral("removal-shield")), "");
    // The cast keeps whole seconds: given a double, QByteArray::number would print six significant
    // digits, such as 1.76727e+09, and lose the moment.
    write(d.filePath(QStringLiteral("uninstall.request")), QByteArray::number(qint64(now) - 60) + " 86400 3600\n");
    writeJson(d.filePath(QStringLiteral("data/limits.json")),
              QJsonObject{{QStringLiteral("daily"), 600},
                          {QStringLiteral("yt"), QJsonObject{{QStringLiteral("daily"), 900}}},
                          {QStringLiteral("ig"), QJsonObject{{QStringLiteral("daily"), 600}}}});

    QJsonObject history;
    const QDateTime today = QDateTime::fromSecsSinceEpoch(qint64(now), Qt::UTC);
    QJsonObject blocks;
    for (int s = 0; s < scale; ++s)
        blocks.insert(s == 0 ? QStringLiteral("youtube.com") : QStringLiteral("site%1.example").arg(s), s + 1);
    // Each day carries the whole `blocks` object, so block entries grow with the square of the
    // scale: 14 at 1, 1,400 at 10 and 140,000 at 100. The usage figures repeat every 14 days: yt
    // climbs from 300 to 560 at i = 13 and is back at 300 at i = 14.
    for (int i = 0; i < 14 * scale; ++i)
        history.insert(nv::DayKey::of(today.addDays(-i)),
                       QJsonObject{{QStringLiteral("yt"), 300 + i % 14 * 20},
                                   {QStringLiteral("ig"), 200 + i % 14 * 10},
                                   {QStringLiteral("vert"), 60},
                                   {QStringLiteral("limit"), 900},
                                   {QStringLiteral("blocks"), blocks}});
    QJsonObject paid;
    // Each entry straddles `now`, so all are open when read. p0 is vert, from 60 s ago to 900 s
    // ahead; p1 is yt, from 61 s ago to 901 s ahead. Scale 1 has p0 alone.
    for (int p = 0; p < scale; ++p)
        paid.insert(QStringLiteral("p%1").arg(p), QJsonObject{{QStringLiteral("tgt"), p % 2 ? QStringLiteral("yt") : QStringLiteral("vert")},
                                                             {QStringLiteral("at"), now - 60 - p},
                                                             {QStringLiteral("until"), now + 900 + p}});
    QJsonArray passLog;
    // Newest first, one entry a day: scale 1 gives one and two days ago.
    for (int p = 0; p < 2 * scale; ++p)
        passLog.append(now - 86400 * (p + 1));
    // The ig grant has 300 s left, while the pass has its `at` still 600 s ahead, so the state
    // holds both a running entry and a coming one.
    const QJsonObject state{
        {QStringLiteral("yt"), QJsonObject{{QStringLiteral("ws"), now - 3600}, {QStringLiteral("used"), 420}}},
        {QStringLiteral("ig"), QJsonObject{{QStringLiteral("ws"), now - 600}, {QStringLiteral("used"), 120}}},
        {QStringLiteral("vert"),
         QJsonObject{{QStringLiteral("ws"), now - 600}, {QStringLiteral("used"), 30}, {QStringLiteral("on"), true}}},
        {QStringLiteral("grants"), QJsonObject{{QStringLiteral("ig"), QJsonObject{{QStringLiteral("until"), now + 300}}}}},
        {QStringLiteral("pass"), QJsonObject{{QStringLiteral("target"), QStringLiteral("yt")},
                                             {QStringLiteral("at"), now + 600},
                                             {QStringLiteral("until"), now + 1200}}},
        {QStringLiteral("pass_log"), passLog},
        {QStringLiteral("paid"), paid},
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
    // M0, the first entry, matches the account's device_id below, so the list contains the
    // account's own device.
    for (int i = 0; i < 4 * scale; ++i)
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
    QByteArray custom;
    for (int s = 0; s < scale; ++s)
        custom += "example" + QByteArray::number(s) + ".com\nnews.example" + QByteArray::number(s) + ".org\n";
    write(d.filePath(QStringLiteral("custom-domains.txt")), custom);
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
    // Google Benchmark calls this function anew for each repetition and while settling the
    // iteration count, so each call gets its own folder and a fresh `now`, and the short windows
    // do not run out across repetitions.
    fillEngineFolder(dir.path(), nv::Clock::nowSeconds(), int(state.range(0)));
    nv::EnginePaths paths;
    paths.engineDir = dir.path();
    nv::EnginePaths::setCurrent(paths);

    // No engine to ping: the pass alone is measured.
    nv::GuardState::Options options;
    options.intervalMs = 0;
    nv::GuardState store(nv::GuardState::Backend{}, nv::GuardState::Neighbours{}, options);
    // No refresh comes before this check, so it relies on the constructor having read the folder.
    // Without it, a store that found nothing would still be timed, and its quick passes would look
    // like a good result.
    if (!store.installed() || store.week().size() != 7 || !store.account().linked) {
        state.SkipWithError("the engine folder was not read");
        return;
    }
    // The engine wrote its files a moment ago, not within the last tick.
    std::this_thread::sleep_for(std::chrono::nanoseconds(2 * nv::FileStamp::kSettleNs));
    // Untimed, so that files read again because their stamps were too fresh at construction are
    // dealt with before the loop.
    store.refresh();
    // Taken after the warming pass, so only the loop's reads count. The counter divides them by
    // the iterations: 500 reads over 1,000 passes would show as 0.5.
    const std::uint64_t readsBefore = nv::FileCache::diskReads();
    for (auto _ : state)
        store.refresh();
    // Files read from disk per pass: none while the engine writes nothing.
    state.counters["reads"] = benchmark::Counter(double(nv::FileCache::diskReads() - readsBefore),
                                                 benchmark::Counter::kAvgIterations);
    // Done while `dir` still exists, so the current paths do not go on naming a folder that is
    // deleted on return.
    nv::EnginePaths::resetCurrent();
}
BENCHMARK(BM_GuardStateRefresh)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond)->Apply(nv::bench::spread);
