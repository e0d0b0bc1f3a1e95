/*
 * Checks that choosing a language changes the interface at once and that, on a linked device, the
 * choice is then saved on the account. The local change never depends on the save: it stays when
 * the engine is too old or the save fails. The status moves from saving to saved or failed, and
 * only the newest choice may set it. Two tests use a simulated engine, and the last one a scripted
 * save whose answers come in the wrong order.
 */
#include "core/settingsdesks/LanguageDesk.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/AccountReplies.h"

#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace nv;
using Saving = LanguageDesk::Saving;

namespace {

// Lists the languages that reached the engine, in sending order. An empty list proves that no save
// was sent.
QStringList languagesSent(test::SimEngine& engine)
{
    QStringList out;
    for (const auto& r : engine->requests())
        if (r.action == u"account" && r.op == u"language")
            out << r.items.value(QStringLiteral("lang"));
    return out;
}

// Ends the wait on any status but saving, so a failed save settles too and the caller has to check
// which result it got.
bool settles(const LanguageDesk& desk)
{
    return nv::test::waitUntil([&] { return desk.saving() != Saving::saving; }, 10000);
}

} // namespace

TEST(LanguageDeskTest, AChoiceAppliesAtOnceAndALinkedDeviceSavesItOnTheAccount)
{
    test::L10nFixture l10n;
    // "fr" is listed without the ready mark, which makes it a known language that isn't on offer.
    // The last step of this test relies on that.
    l10n.languages({"en:ready", "de:ready", "fr"}).main("{}").load();
    test::SimEngine engine(45);
    sim::installAccountReplies(engine.sim());
    LanguageDesk desk(LanguageDesk::liveBackend());
    // The locale store is shared, so its revision may already have moved. The check compares with
    // this starting value and not with a fixed number.
    const qint64 revision = QuobiLocaleStore::shared().revision();

    // Not linked: the interface changes, nothing goes to the engine.
    desk.choose(QStringLiteral("de"), false);
    EXPECT_EQ(QuobiLocale::current(), u"de");
    EXPECT_EQ(Prefs::shared().text(QStringLiteral("nv.language")), u"de");
    EXPECT_EQ(QuobiLocaleStore::shared().revision(), revision + 1);
    EXPECT_EQ(desk.saving(), Saving::idle);

    // Linked: Automatic goes to the account as the language it stands for.
    desk.choose(std::nullopt, true);
    // Automatic is stored as the absence of a choice: the preference key is removed, not filled
    // with "en".
    EXPECT_FALSE(QuobiLocale::picked());
    EXPECT_FALSE(Prefs::shared().contains(QStringLiteral("nv.language")));
    // Read before any waiting, so this also shows that choose returns while the save is still
    // running.
    EXPECT_EQ(desk.saving(), Saving::saving);
    ASSERT_TRUE(settles(desk));
    EXPECT_EQ(desk.saving(), Saving::saved);
    EXPECT_EQ(languagesSent(engine), QStringList{QStringLiteral("en")});

    // A code nobody offers means Automatic too.
    desk.choose(QStringLiteral("fr"), false);
    EXPECT_FALSE(QuobiLocale::picked());
    // Every choice counts, including the unlinked one and the one that fell back to Automatic: de,
    // Automatic, fr makes three.
    EXPECT_EQ(desk.generation(), 3);
}

TEST(LanguageDeskTest, AnEngineTooOldForTheSaveKeepsTheChoiceAndSaysSo)
{
    test::L10nFixture l10n;
    l10n.languages({"en:ready", "de:ready"}).main("{}").load();
    test::SimEngine engine(42);
    sim::installAccountReplies(engine.sim());
    LanguageDesk desk(LanguageDesk::liveBackend());
    desk.choose(QStringLiteral("de"), true);
    ASSERT_TRUE(settles(desk));
    EXPECT_EQ(desk.saving(), Saving::failed);
    // The save fails without a request being sent, so the failure comes from the version check and
    // not from the engine's answer.
    EXPECT_TRUE(languagesSent(engine).isEmpty());
    EXPECT_EQ(QuobiLocale::current(), u"de");
}

TEST(LanguageDeskTest, OnlyTheLatestChoiceOwnsTheStatus)
{
    test::L10nFixture l10n;
    l10n.languages({"en:ready", "de:ready"}).main("{}").load();
    // Both are held by shared pointers that the callback copies, so a save still blocked in the
    // semaphore keeps them alive whatever happens to the test's own variables.
    auto first = std::make_shared<QSemaphore>(0);
    auto calls = std::make_shared<std::atomic<int>>(0);
    LanguageDesk desk({[first, calls](const QString&) -> AccountResult<Done> {
                           // The first answer comes late and says yes; the second says no at once.
                           if (++*calls == 1) {
                               first->acquire();
                               return Done{};
                           }
                           return err(AccountError::make(QStringLiteral("server_error")));
                       },
                       {}});
    desk.choose(QStringLiteral("de"), true);
    // The first save must have entered the callback before the second choice is made. Otherwise
    // the second could be counted as call 1, and the two scripted answers would be swapped.
    ASSERT_TRUE(nv::test::waitUntil([&] { return *calls == 1; }, 5000));
    desk.choose(QStringLiteral("en"), true);
    ASSERT_TRUE(settles(desk));
    EXPECT_EQ(desk.saving(), Saving::failed);
    first->release();
    // Gives the late success time to arrive. Without this pause the last check could pass simply
    // because the first answer hadn't been handled yet.
    QTest::qWait(200);
    EXPECT_EQ(desk.saving(), Saving::failed);
    EXPECT_EQ(QuobiLocale::current(), u"en");
}
