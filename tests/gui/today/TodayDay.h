// Days of the Today page as the engine writes them, for the page's tests:
// a morning with nothing used, a day under way with a door open, and an
// evening with both sites resting.
#pragma once

#include "core/protection/GuardState.h"
#include "core/todaydesks/DoorDesk.h"
#include "support/EngineStateFixture.h"
#include "support/GuardStore.h"

#include "core/protection/StateFile.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStringList>

#include <functional>

namespace nv::test {

enum class TodayDay { morning, underway, blocked };

inline QJsonObject signedIn()
{
    return {{"linked", true}, {"email", "ana@example.com"}, {"device_id", "d1"}};
}

// A door desk whose requests never go out: the page tests look at the page only.
inline DoorDesk& idleDoors()
{
    static DoorDesk* desk = new DoorDesk({[](const QString&) { return EngineResult{}; },
                                          [](const QString&) { return EngineResult{}; }});
    return *desk;
}

// Writes the day into the store's folder at the store's clock and reads it.
inline GuardState& writeDay(guard::Store& s, TodayDay day)
{
    using guard::T0;
    // 08:10, 12:00 and 20:30 of the same day.
    const double now = day == TodayDay::morning ? T0 - 3 * 3600 - 50 * 60 : day == TodayDay::blocked ? T0 + 8.5 * 3600 : T0;
    s.clock.set(guard::at(now));
    s.install();
    s.folder.json("health.json", healthyReport(now - 10));
    s.folder.json("account.json", signedIn());
    EngineStateFixture state;
    const double ws = now - 3 * 3600;
    for (int d = 22; d <= 28; ++d)
        state.day(QStringLiteral("2025-12-%1").arg(d), QJsonObject{{"yt", 840 - d * 10}, {"ig", 700}});
    state.day("2025-12-29", QJsonObject{{"yt", 300}, {"ig", 200}});
    state.day("2025-12-30", QJsonObject{{"yt", 400}, {"ig", 100}});
    state.day("2025-12-31", QJsonObject{{"yt", 500}, {"ig", 300}});
    switch (day) {
    case TodayDay::morning: break;
    case TodayDay::underway:
        state.window("yt", ws, 950).emergency("yt", now + 200).window("ig", ws, 420);
        state.day("2026-01-01", QJsonObject{{"yt", 950}, {"ig", 420}});
        break;
    case TodayDay::blocked:
        state.window("yt", ws, 950).window("ig", ws, 930).window("vert", ws, 130, true);
        state.day("2026-01-01", QJsonObject{{"yt", 950}, {"ig", 930}});
        break;
    }
    state.writeTo(s.folder);
    GuardState& g = s.make();
    g.refresh();
    return g;
}

// Time passed to the store's clock: the engine keeps a record of every day
// it runs, used or not, so its history gains one for each day since its
// newest, up to today. Read at once.
inline void liveUntilNow(guard::Store& s, GuardState& g)
{
    QFile file(StateFile::path());
    if (file.open(QIODevice::ReadOnly)) {
        QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QJsonObject history = root.value(QStringLiteral("history")).toObject();
        const QDate today = s.clock.now().toUTC().date();
        QDate day = history.isEmpty() ? today : QDate::fromString(history.keys().constLast(), Qt::ISODate).addDays(1);
        for (; day.isValid() && day <= today; day = day.addDays(1))
            history.insert(day.toString(Qt::ISODate), QJsonObject{{"yt", 0}, {"ig", 0}});
        root.insert(QStringLiteral("history"), history);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QJsonDocument(root).toJson());
        file.close();
    }
    g.refresh();
}

// Spoils the engine's state file as `spoil` says (cut in half, as a crash
// mid-write or a full disk leaves it; reshaped) and runs passes until the
// store says so; the whole file, to put back.
inline QByteArray spoilState(guard::Store& s, GuardState& g, const std::function<QByteArray(const QByteArray&)>& spoil)
{
    QFile file(StateFile::path());
    if (!file.open(QIODevice::ReadWrite))
        return {};
    const QByteArray whole = file.readAll();
    file.resize(0);
    file.seek(0);
    file.write(spoil(whole));
    file.close();
    for (int pass = 0; pass < 3; ++pass) {
        s.clock.advance(5);
        g.refresh();
    }
    return whole;
}

inline QByteArray cutState(guard::Store& s, GuardState& g)
{
    return spoilState(s, g, [](const QByteArray& whole) { return whole.left(whole.size() / 2); });
}

inline void putState(guard::Store& s, GuardState& g, const QByteArray& whole)
{
    QFile file(StateFile::path());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(whole);
    file.close();
    s.clock.advance(5);
    g.refresh();
}

// The texts a part of a page shows, in order.
inline QStringList shownTexts(const QWidget* root)
{
    QStringList out;
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root) && !l->text().isEmpty())
            out << l->text();
    return out;
}

} // namespace nv::test
