// The Focus Lock command against the engine stand-in: what travels, how
// every caller reads the answer onto the protection store, and what the
// engine refuses while a lock runs.
#include "core/engine/EngineLimits.h"
#include "core/focus/EngineFocusLock.h"
#include "core/focus/FocusLockAnswer.h"
#include "core/protection/GuardState.h"
#include "core/focus/FocusSim.h"
#include "core/wallet/EngineWallet.h"

#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

QDateTime utcMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

// Joins the simulated engine and the protection store that notes its locks. The order of the
// members matters: the store is made from s in the constructor and, being declared last, is
// destroyed before it.
struct Locking {
    test::FocusSim s;
    std::unique_ptr<GuardState> state;

    Locking()
    {
        state = s.installedGuard();
    }

    // The requested end is used twice: it is sent to the engine, and it is handed to take()
    // together with the reply, which notes the result in the store.
    FocusLockAnswer lock(const QDateTime& until)
    {
        return FocusLockAnswer::take(*state, Engine::startFocus(until), until);
    }
};

} // namespace

// Rounding down would let the lock end before the moment asked for. A time already on a whole
// second stays as it is, while 200 ms or 999 ms past 1772705400 both send 1772705401.
TEST(EngineFocusLockTest, TheEndTravelsInWholeSecondsRoundedUp)
{
    const qint64 t = 1'772'705'400'000; // a whole second
    const QList<std::pair<qint64, QString>> cases{
        {t, QString::number(t / 1000)},
        {t + 200, QString::number(t / 1000 + 1)},
        {t + 999, QString::number(t / 1000 + 1)},
    };
    for (const auto& [ms, sent] : cases) {
        const Engine::Items items = Engine::startFocusItems(utcMs(ms));
        EXPECT_EQ(items.value("op"), "start");
        EXPECT_EQ(items.value("until"), sent) << ms;
    }
}

TEST(EngineFocusLockTest, TheEngineEndIsNotedAtOnceAndALongerRunningLockWins)
{
    Locking l;
    // The extra 200 ms put the end between two seconds, so the rounding shows: toSecsSinceEpoch()
    // drops the fraction, and the checks below expect one second more.
    const QDateTime asked = l.s.clock.now().addSecs(3600).addMSecs(200);
    const FocusLockAnswer first = l.lock(asked);
    ASSERT_TRUE(first.ok) << first.failure.toStdString();
    ASSERT_EQ(l.s.sent("focus", "start"), 1);
    for (const auto& r : l.s.engine.sim().requests()) {
        if (r.action == "focus") {
            EXPECT_EQ(r.items.value("until"), QString::number(asked.toSecsSinceEpoch() + 1));
        }
    }
    EXPECT_EQ(first.end.toSecsSinceEpoch(), asked.toSecsSinceEpoch() + 1);
    EXPECT_EQ(l.state->focusUntil(), first.end);

    // A shorter ask while a longer lock runs: the engine's end is the one shown.
    const QDateTime longer = l.s.clock.now().addSecs(5 * 3600);
    // The engine now holds a lock of five hours while the next call asks for two. Both the answer
    // and the store must take the five hours, or the screen would show an end at which the sites
    // are still locked.
    l.s.world.setFocusUntil(double(longer.toSecsSinceEpoch()));
    const FocusLockAnswer second = l.lock(l.s.clock.now().addSecs(2 * 3600));
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.end, longer);
    EXPECT_EQ(l.state->focusUntil(), longer);
}

TEST(EngineFocusLockTest, ARefusalGivesTheEngineSentenceAndNotesNothing)
{
    Locking l;
    l.s.world.refuseFocusLock(QString("Focus Lock is paused on this account."));
    const FocusLockAnswer answer = l.lock(l.s.clock.now().addSecs(3600));
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.failure, "Focus Lock is paused on this account.");
    // No lock came before this one, so an empty value shows that the refused request left no end
    // behind.
    EXPECT_FALSE(l.state->focusUntil());

    // No engine at all: the channel's own sentence.
    l.s.engine.sim().stop();
    EXPECT_EQ(l.lock(l.s.clock.now().addSecs(3600)).failure, Engine::Text::noAnswer);
}

// "No free minutes and no wallet until then": while a lock runs the engine
// opens no door and sells nothing that opens a site, with the code the
// screens turn into their Focus Lock words; once it ends, both answer again.
TEST(EngineFocusLockTest, WhileALockRunsNoDoorOpensAndNothingIsSold)
{
    Locking l;
    const auto intent = [](const QString& item, const QString& target) {
        Engine::Items items{{"item", item}};
        // A pass is bought without a target, so the item is left out and not sent empty.
        if (!target.isEmpty())
            items.insert("target", target);
        return Engine::walletAction("intent", items);
    };
    // Without any reply this gives an empty string, which does not equal "focus_locked", so a lost
    // request cannot pass as a refusal by the lock.
    const auto doorCode = [](const EngineResult& r) {
        return r.reply ? r.reply->json.value("code").toString() : QString();
    };
    // Priced before the lock, paid during it.
    const QString minutes = intent("minutes.10", "yt").json.value("intent").toObject().value("intent_id").toString();
    const QString pass = intent("pass.15", {}).json.value("intent").toObject().value("intent_id").toString();
    // Both ids must exist before the lock starts. With an empty id the spends below would be
    // refused for a reason other than the lock.
    ASSERT_FALSE(minutes.isEmpty());
    ASSERT_FALSE(pass.isEmpty());
    ASSERT_TRUE(l.lock(l.s.clock.now().addSecs(3600)).ok);

    // Each entry is a function, so its request goes out only when the loop calls it, after the
    // lock has begun. The list covers the two doors, pricing, and paying for what was priced
    // earlier.
    const QList<std::pair<const char*, std::function<QString()>>> refused{
        {"the now door", [&] { return doorCode(Engine::requestEmergency("yt")); }},
        {"the later door", [&] { return doorCode(Engine::requestPass("ig")); }},
        {"minutes priced", [&] { return intent("minutes.10", "ig").errorCode().value_or(QString()); }},
        {"a pass priced", [&] { return intent("pass.30", {}).errorCode().value_or(QString()); }},
        {"minutes spent", [&] { return Engine::walletAction("spend", {{"intent", minutes}}).errorCode().value_or(QString()); }},
        {"a pass spent", [&] { return Engine::walletAction("spend", {{"intent", pass}}).errorCode().value_or(QString()); }},
        {"a pass paid by checkout", [&] { return Engine::walletAction("exact", {{"intent", pass}}).errorCode().value_or(QString()); }},
    };
    for (const auto& [what, code] : refused)
        EXPECT_EQ(code(), "focus_locked") << what;
    // The refusal codes alone don't prove that nothing happened. The balance must be untouched,
    // and the state file must show no grant, pass, paid window or open scroll time.
    EXPECT_EQ(l.s.world.balance(), 50000);
    QFile file(l.s.engine.folder().path() + "/state.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_TRUE(state["grants"].toObject().isEmpty()) << file.fileName().toStdString();
    EXPECT_FALSE(state.contains("pass"));
    EXPECT_TRUE(state["paid"].toObject().isEmpty());
    EXPECT_FALSE(state["scroll"].toObject().contains("open_until"));

    // One second more than the hour that was asked for, because the end is rounded up to a whole
    // second and could lie just after 3600.
    l.s.clock.advance(3601);
    EXPECT_TRUE(Engine::requestEmergency("yt").ok);
    EXPECT_TRUE(Engine::requestPass("ig").ok);
    // Priced anew after the lock, so this covers the whole purchase, from the intent to the spend.
    const QString after = intent("pass.15", {}).json.value("intent").toObject().value("intent_id").toString();
    ASSERT_FALSE(after.isEmpty());
    EXPECT_TRUE(Engine::walletAction("spend", {{"intent", after}}).ok());
}
