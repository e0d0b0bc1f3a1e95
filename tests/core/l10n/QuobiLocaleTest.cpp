// The three language resolvers side by side: NVLanguage (tr's default),
// QuobiLocale (the chosen language, beta included) and QuobiVoice (the
// mascot's words).
#include "core/base/Prefs.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "L10nFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using nv::Prefs;
namespace QLoc = nv::QuobiLocale;

// Five languages are registered, en and hi as ready. The beta list offers fil and pt-BR on top,
// while ar is neither ready nor beta and so stands for a known language that can't be picked.
class QuobiLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.languages({"en:ready", "hi:ready", "pt-BR", "fil", "ar"}).beta(R"(["fil", "pt-BR"])", "{}").load();
    }
    // QuobiLocale holds its pick in memory, so a value written straight to Prefs counts for it
    // only after reload().
    static void store(const char* code)
    {
        Prefs::shared().setText(QStringLiteral("nv.language"), QString::fromUtf8(code));
        QLoc::reload();
    }

    nv::test::L10nFixture fixture;
};

TEST_F(QuobiLocaleTest, ABetaPickCountsOnlyForQuobiLocale)
{
    // fil is a beta language. The other two resolvers pass over the stored pick and go on to the
    // preferred hi-IN, whose base code hi is ready.
    store("fil");
    nv::test::L10nFixture::preferred({"hi-IN"});
    EXPECT_EQ(QLoc::current(), "fil");
    EXPECT_EQ(nv::NVLanguage::current(), "hi");
    EXPECT_EQ(nv::QuobiVoice::language(), "hi");
}

TEST_F(QuobiLocaleTest, ARegionCodeIsReachedByFullMatchesOnly)
{
    // This second registry takes over from the one SetUp loaded, so here pt-BR is ready and not
    // merely beta.
    nv::test::L10nFixture ready;
    ready.languages({"en:ready", "pt-BR:ready"}).load();
    nv::test::L10nFixture::preferred({"pt-BR"});
    EXPECT_EQ(nv::NVLanguage::current(), "en");
    EXPECT_EQ(QLoc::automatic(), "pt-BR");
    EXPECT_EQ(nv::QuobiVoice::language(), "pt-BR");

    // Only the automatic choice goes from pt-PT to another region of the same base. The voice
    // would need pt-PT or plain pt to be ready, so it ends in English.
    nv::test::L10nFixture::preferred({"pt-PT"});
    EXPECT_EQ(QLoc::automatic(), "pt-BR");
    EXPECT_EQ(nv::NVLanguage::current(), "en");
    EXPECT_EQ(nv::QuobiVoice::language(), "en");

    // Only the pick reaches it for tr's resolver.
    store("pt-BR");
    EXPECT_EQ(nv::NVLanguage::current(), "pt-BR");
}

TEST_F(QuobiLocaleTest, CapitalsMatchOnlyInTheAutomaticChoice)
{
    // The automatic choice ignores case and returns the registered spelling; tr's resolver
    // compares exactly and falls back to English.
    nv::test::L10nFixture::preferred({"HI"});
    EXPECT_EQ(QLoc::automatic(), "hi");
    EXPECT_EQ(nv::NVLanguage::current(), "en");
}

TEST_F(QuobiLocaleTest, TheNotedCountrySuggestsALanguage)
{
    // German is not offered, so no preferred language matches and the country gets its turn. It is
    // stored in capitals whatever case it came in.
    nv::test::L10nFixture::preferred({"de-DE"});
    QLoc::noteCountry(QStringLiteral("br"), true);
    EXPECT_EQ(Prefs::shared().text("nv.language.country"), "BR");
    EXPECT_EQ(QLoc::automatic(), "pt-BR");
    EXPECT_TRUE(QLoc::automaticFromCountry());

    // The country is the same, but pt-BR is now neither ready nor beta, so it suggests nothing and
    // English is not reported as coming from the country.
    nv::test::L10nFixture noBeta;
    noBeta.languages({"en:ready", "pt-BR"}).load();
    nv::test::L10nFixture::preferred({"de-DE"});
    QLoc::noteCountry(QStringLiteral("BR"), false);
    EXPECT_EQ(QLoc::automatic(), "en");
    EXPECT_FALSE(QLoc::automaticFromCountry());
}

TEST_F(QuobiLocaleTest, SetChoiceStoresOnlyAvailableCodes)
{
    store("hi");
    // Choosing a code that is not offered removes the stored hi instead of leaving the old pick in
    // force.
    QLoc::setChoice(QStringLiteral("ar"), true);
    EXPECT_FALSE(Prefs::shared().contains("nv.language"));
    EXPECT_EQ(QLoc::picked(), std::nullopt);

    QLoc::setChoice(QStringLiteral("hi"), true);
    // With false the choice holds in memory only: current() changes while the stored text stays
    // hi.
    QLoc::setChoice(QStringLiteral("fil"), false);
    EXPECT_EQ(QLoc::current(), "fil");
    EXPECT_EQ(Prefs::shared().text("nv.language"), "hi");
    // The next start reads the stored pick again.
    QLoc::reload();
    EXPECT_EQ(QLoc::current(), "hi");
}

TEST_F(QuobiLocaleTest, AStoredPickThatIsNoLongerOfferedMeansAutomatic)
{
    store("ar");
    nv::test::L10nFixture::preferred({"en-US"});
    EXPECT_EQ(QLoc::picked(), std::nullopt);
    EXPECT_EQ(QLoc::current(), "en");
    // The unusable pick is ignored but not erased from Prefs.
    EXPECT_EQ(Prefs::shared().text("nv.language"), "ar");
}

TEST_F(QuobiLocaleTest, AutoMeansAutomaticForAllThree)
{
    store("auto");
    nv::test::L10nFixture::preferred({"hi"});
    EXPECT_EQ(QLoc::current(), "hi");
    EXPECT_EQ(nv::NVLanguage::current(), "hi");
    EXPECT_EQ(nv::QuobiVoice::language(), "hi");
}

TEST_F(QuobiLocaleTest, AnEmptyRegistryEndsInEnglish)
{
    // With nothing registered, neither the stored hi nor the preferred hi can count, and English
    // is still reported as ready.
    nv::test::L10nFixture empty;
    empty.load();
    store("hi");
    nv::test::L10nFixture::preferred({"hi", "fr"});
    EXPECT_EQ(QLoc::current(), "en");
    EXPECT_EQ(nv::NVLanguage::current(), "en");
    EXPECT_EQ(nv::QuobiVoice::language(), "en");
    EXPECT_EQ(nv::QuobiVoice::readyCodes(), QStringList{"en"});
}

TEST(QuobiLocaleMatchTest, PreferredMatchTriesFullThenBaseCodes)
{
    const QStringList offered{"en", "pt-BR", "zh-Hant"};
    // The result has the spelling of the offered list, not of the request. Base codes are compared
    // whole, so ptx does not match pt-BR, and no match gives nullopt rather than English.
    EXPECT_EQ(QLoc::preferredMatch({"PT-br"}, offered), "pt-BR");
    EXPECT_EQ(QLoc::preferredMatch({"pt-PT"}, offered), "pt-BR");
    EXPECT_EQ(QLoc::preferredMatch({"de", "zh-TW"}, offered), "zh-Hant");
    EXPECT_EQ(QLoc::preferredMatch({"ptx"}, offered), std::nullopt);
    EXPECT_EQ(QLoc::preferredMatch({}, offered), std::nullopt);
}

TEST(QuobiLocaleStoreTest, RaisingTheRevisionTellsTheViews)
{
    auto& store = nv::QuobiLocaleStore::shared();
    QSignalSpy spy(&store, &nv::QuobiLocaleStore::changed);
    // The store is shared by the whole process, so the revision is compared with its value before
    // the call and not with a fixed number.
    const qint64 before = store.revision();
    store.raise();
    EXPECT_EQ(store.revision(), before + 1);
    EXPECT_EQ(spy.count(), 1);
}
