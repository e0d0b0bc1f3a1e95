#include "core/install/NVInstallNotice.h"
#include "core/l10n/L10nFixture.h"
#include "core/l10n/NVText.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVInstallNoticeTest, ATranslationShowsOnlyWhileItsEnglishMatchesTheBuiltInText)
{
    // The title's catalog English matches; the consent's English is an older
    // wording (one character off); the removal paragraph has no German.
    test::L10nFixture fixture;
    fixture
        .main(R"({
  "install.title": {"localizations": {"en": {"stringUnit": {"value": "Before you install"}},
                                      "de": {"stringUnit": {"value": "Bevor du installierst"}}}},
  "install.consent": {"localizations": {"en": {"stringUnit": {"value": "By pressing Install you agree to the Terms of Service"}},
                                        "de": {"stringUnit": {"value": "Mit Installieren stimmst du zu."}}}},
  "install.body": {"localizations": {"en": {"stringUnit": {"value": "PLACEHOLDER"}}}},
  "mac.signup.terms": {"localizations": {"en": {"stringUnit": {"value": "Terms of Service"}},
                                         "de": {"stringUnit": {"value": "Nutzungsbedingungen"}}}},
  "mac.install.means.1": {"localizations": {"en": {"stringUnit": {"value": "One"}}, "de": {"stringUnit": {"value": "Eins"}}}}
})")
        .extra(R"({"mac.install.means.2": {"en": "Two", "de-AT": "Zwei in AT"}})")
        .languages({"en:ready", "de"})
        .load();

    const struct {
        QString text;
        QString language;
        QString shown;
    } cases[] = {
        {NVInstallNotice::kTitle, "de", "Bevor du installierst"},
        {NVInstallNotice::kTitle, "en", "Before you install"},
        {NVInstallNotice::kTitle, "fr", "Before you install"},                  // no French: the catalog falls back to English
        {NVInstallNotice::kConsent, "de", NVInstallNotice::kConsent},          // translation of another wording
        {NVInstallNotice::kRemoval, "de", NVInstallNotice::kRemoval},          // catalog English differs entirely
        {NVInstallNotice::kTermsLink, "de", "Nutzungsbedingungen"},
        {NVInstallNotice::kHowLink, "de", NVInstallNotice::kHowLink},          // no entry at all: the key's lookup is the key
        {"Some other sentence.", "de", "Some other sentence."},                // not a notice text
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVInstallNotice::shown(c.text, c.language), c.shown) << c.text.left(30).toStdString() << " / "
                                                                        << c.language.toStdString();

    EXPECT_EQ(NVInstallNotice::meaning("de"), (QStringList{"Eins", "Two", "mac.install.means.3"}));
    EXPECT_EQ(NVInstallNotice::meaning("de-AT"), (QStringList{"Eins", "Zwei in AT", "mac.install.means.3"}));
}

TEST(NVInstallNoticeTest, TheShippedCatalogHoldsTheBuiltInEnglishOfEveryNoticeText)
{
    // Five texts, each with a key whose shipped English is exactly the built-in wording.
    test::L10nFixture fixture; // resets the tables to the shipped resources afterwards
    L10nTables::reset();
    ASSERT_EQ(NVInstallNotice::catalogKeys().size(), 5);
    for (auto it = NVInstallNotice::catalogKeys().cbegin(); it != NVInstallNotice::catalogKeys().cend(); ++it)
        EXPECT_EQ(nv::tr(it.value(), inLanguage("en")), it.key()) << it.value().toStdString();
    for (const QString& line : NVInstallNotice::meaning("en"))
        EXPECT_FALSE(line.startsWith("mac.install.means")) << line.toStdString();
}
