// Every English text that ships names this computer and the Linux desktop's
// own places: no Mac, macOS or places and facilities only a Mac has. The
// first run's steps, texts filled in by code included, are read on screen by
// the onboarding screen's walk.
#include "core/account/DeviceInfo.h"
#include "core/focus/DeepDevices.h"
#include "core/focus/DeepStakeModel.h"
#include "core/focus/EmergencySheetModel.h"
#include "core/money/RechargeData.h"
#include "core/money/WalletPageData.h"
#include "core/shell/NVSettingsPage.h"
#include "core/l10n/NVText.h"
#include "core/wallet/MoneyError.h"
#include "support/MacWords.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The key is kept beside the text only so that a failure can say which entry to change; the checks
// themselves read the English.
struct Text {
    QString key;
    QString english;
};

// The English of a string catalogue: each entry's text and its plural or
// device variations, however deep they nest.
void englishOf(const QString& key, const QJsonObject& localization, QList<Text>& out)
{
    // Qt gives an empty object or string for a missing member, so an entry that has only
    // variations yields an empty value here and adds nothing, without a test at each level.
    const QString value = localization.value(QStringLiteral("stringUnit")).toObject().value(QStringLiteral("value")).toString();
    if (!value.isEmpty())
        out << Text{key, value};
    const QJsonObject variations = localization.value(QStringLiteral("variations")).toObject();
    // Two loops step over two levels, the kind and its variant, as in plural, then one or other.
    // What lies below has the same shape as the localization itself, so the same function reads
    // it, and every form keeps its entry's key.
    for (const QJsonValue& kind : variations)
        for (const QJsonValue& variant : kind.toObject())
            englishOf(key, variant.toObject(), out);
}

// Every English text of a table that holds its languages side by side
// ({"en": …, "hi": …}), at any depth: the widgets' words and moods.
void englishIn(const QString& key, const QJsonValue& value, QList<Text>& out)
{
    // Arrays must be taken first: toObject() turns an array into an empty object, and the texts
    // inside it would be passed over.
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            englishIn(key, item, out);
        return;
    }
    // Plain strings and numbers become an empty object as well, which is what ends the recursion:
    // a "hi" text is visited but adds nothing.
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Only an "en" that holds a string counts as a text; one that holds an object or array is
        // searched like any other member. The first key met on the way down stays, so a text found
        // deep in a table is reported under its topmost name.
        if (it.key() == u"en" && it.value().isString())
            out << Text{key, it.value().toString()};
        else
            englishIn(key.isEmpty() ? it.key() : key, it.value(), out);
    }
}

// Reads the files anew on each call and returns catalogue and table texts in one list. The checks
// inside are EXPECT, as the ASSERT macros return without a value and can't stand in a function
// that returns one.
QList<Text> shippedEnglish()
{
    QList<Text> out;
    const QDir resources(nv::TestFolders::source(QStringLiteral("resources")));
    // Catalogues are found by their ending, so a new one is covered without a change here. The
    // JSON tables below are named one by one and a new one has to be added to that list.
    for (const QString& name : resources.entryList({QStringLiteral("*.xcstrings")}, QDir::Files)) {
        QFile file(resources.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QJsonObject strings = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("strings")).toObject();
        for (auto it = strings.begin(); it != strings.end(); ++it) {
            // Other languages are left alone. An entry without an "en" part gives an empty object,
            // from which englishOf takes nothing.
            const QJsonObject en = it.value().toObject().value(QStringLiteral("localizations")).toObject().value(QStringLiteral("en")).toObject();
            englishOf(it.key(), en, out);
        }
    }
    for (const char* name : {"Localizable_extra.json", "Localizable_widgets.json", "MoodsV3/widget-moods.json"}) {
        QFile table(resources.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(table.open(QIODevice::ReadOnly)) << name;
        // The size is noted because broken JSON reads as an empty object and would pass unseen;
        // the list has to grow with each table. With 1200 texts before, a table that adds none
        // leaves 1200 and fails.
        const QList<Text>::size_type before = out.size();
        englishIn(QString(), QJsonDocument::fromJson(table.readAll()).object(), out);
        EXPECT_GT(out.size(), before) << name;
    }
    return out;
}

// The same pattern judges shipped texts, built texts and source literals, so the samples tested
// below vouch for all of those checks.
const QRegularExpression& kMacWords = nv::test::macWords();

} // namespace

TEST(LinuxWordsTest, NoShippedEnglishTextNamesTheMacOrItsPlaces)
{
    const QList<Text> texts = shippedEnglish();
    // A loop over few or no texts would pass without having checked much. This floor stops the
    // test if the folder is wrong or the catalogues no longer parse.
    ASSERT_GT(texts.size(), 1000);
    for (const Text& t : texts) {
        const QRegularExpressionMatch m = kMacWords.match(t.english);
        // A match is added as a failure without ending the test, so one run lists every offending
        // text with its key and the words that gave it away.
        if (m.hasMatch())
            ADD_FAILURE() << t.key.toStdString() << " says \"" << m.captured().toStdString()
                          << "\": " << t.english.toStdString();
    }
}

// Tests the pattern from both sides, since one that matches nothing would let the other tests
// pass. When the pattern changes, a sample for the new word belongs in the first list and its
// harmless neighbour in the second.
TEST(LinuxWordsTest, TheCheckCatchesTheMacsWordsAndLeavesOrdinaryOnes)
{
    // Some of these words are wrong only in their setting: "Opens in Mail" is caught while "Mail
    // us any time" is not, and "mind the phone" is caught while "Email or phone" is not.
    for (const char* text : {"Protection on this Mac", "macOS will ask for your password.", "Open Login Items",
                             "Ask for Touch ID", "Move Norvale to Applications?", "Eject the disk image",
                             "Shown in the menu bar", "Approve it in System Settings", "Removes the login item",
                             "Opens in Mail, addressed to you", "Opened in Mail — press Send there.",
                             "Moving Norvale to the Bin doesn't remove the engine", "Tap to go on", "Taps left",
                             "Go outside, Quobi will mind the phone.", "Swipe to see more", "Keep this phone with you",
                             "Add it to your home screen"})
        EXPECT_TRUE(kMacWords.match(QString::fromUtf8(text)).hasMatch()) << text;
    // Several of these hold a caught word inside a longer one: "Machine" and "Immaculate" contain
    // mac, "Tapestry" contains tap and "Binary" contains bin. They fail if the pattern loses its
    // word limits.
    for (const char* text : {"Protection on this computer", "Open the applications folder", "Machine", "Macro",
                             "Shown in the tray", "Your desktop's startup applications", "Immaculate",
                             "Opens in your mail program", "Mail us any time", "Log in to your account",
                             "Deleting the program's files", "Tapestry", "Binary", "Click to go on",
                             "Email or phone", "Your phone is resting too.", "Go outside, Quobi will mind the computer."})
        EXPECT_FALSE(kMacWords.match(QString::fromUtf8(text)).hasMatch()) << text;
}

// Texts put together in code from the server's platform ids: the wallet's
// platforms as the top-up form, the wallet page, the emergency sheet and the
// deep-focus rules name them, and devices as the account lists them.
TEST(LinuxWordsTest, TextsBuiltFromPlatformIdsNameNoMac)
{
    const QString en = QStringLiteral("en");
    // These are ids as the server sends them, not words for the screen: "mac" has to come out as
    // Linux on each of the surfaces below.
    const QStringList platforms{QStringLiteral("mac"), QStringLiteral("android")};
    nv::WalletInfo wallet;
    wallet.spendableOn = platforms;
    nv::PricingInfo pricing;
    pricing.country = QStringLiteral("IN");
    const nv::RechargeData form = nv::RechargeData::make(QStringLiteral("topup.100"), 10000, wallet, pricing, en);
    EXPECT_EQ(form.deviceLine, u"Spendable on Linux and Android");
    const nv::WalletPageData page = nv::WalletPageData::make(wallet, pricing, {}, {}, {}, std::nullopt, en,
                                                             QDateTime::currentDateTimeUtc(), true, {});
    // An absent line becomes an empty text, so the comparison fails with a readable message
    // instead of reading an empty optional.
    EXPECT_EQ(page.spendableOn.value_or(QString()), u"Spendable on Linux and Android");

    const nv::V3Words w{en};
    // The sheet takes its platforms from the prompt's JSON and not from the wallet above, so the
    // same two ids are written out again.
    const QJsonObject sheet{{"show", true}, {"spendable", QJsonArray{"mac", "android"}}};
    const nv::EmergencySheetModel emergency(w, nv::V3PromptState::from({{"prompt", QJsonObject{{"sheet", sheet}}}}),
                                            nv::V3Pricing{}, 0, 0);
    EXPECT_EQ(emergency.deviceLine.value_or(QString()), u"Spendable on Linux and Android");

    // From here on the exact wording is left open: texts are gathered in one list and only
    // searched for Mac words at the end.
    QStringList texts{page.priceChip.value_or(QString())};
    for (const nv::DeepRulesModel::Device& d : nv::DeepRulesModel(w, std::nullopt).devices)
        texts << d.name;
    // No name is set on this device, so the text shown for it can't be one a user typed.
    nv::AccountDevice unnamed;
    unnamed.id = QStringLiteral("other");
    unnamed.platform = QStringLiteral("mac");
    texts << nv::DeepDevices::names({unnamed}, std::nullopt, w);
    // The id comes in more than one spelling and case, and none of them may reach the screen as it
    // is.
    for (const char* platform : {"mac", "macos", "MacOS"}) {
        const auto device = nv::DeviceInfo::fromJson(QJsonObject{{"id", "d"}, {"platform", platform}});
        // Has to be ASSERT, as the next line reads through the optional.
        ASSERT_TRUE(device);
        texts << device->detail();
    }
    for (const QString& text : texts)
        EXPECT_FALSE(kMacWords.match(text).hasMatch()) << text.toStdString();
    // Compares whole entries, so "Spendable on Linux and Android" would not satisfy it. It shows
    // that a platform id was really turned into a name, as a list of empty texts would not name a
    // Mac either.
    EXPECT_TRUE(texts.contains(QStringLiteral("Linux")));
}

// The words code puts on screen itself, outside the catalogues: every string
// literal of the sources that reads as words (keys, names and paths have no
// spaces).
TEST(LinuxWordsTest, NoTextWrittenInTheCodeNamesTheMac)
{
    // Group 1 is the literal without its quotes. A backslash is taken together with the character
    // after it, so an escaped quote doesn't end the match. The raw string needs its own delimiter
    // because the pattern itself contains a bracket followed by a quote.
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    QDirIterator sources(nv::TestFolders::source(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    int seen = 0;
    while (sources.hasNext()) {
        const QString path = sources.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            // Comments and includes may name the Mac, as no user reads them. The line is trimmed
            // first, so indented comments are recognised too.
            if (line.startsWith(u"//") || line.startsWith(u'*') || line.startsWith(u"#include"))
                continue;
            for (const QRegularExpressionMatch& m : literal.globalMatch(line)) {
                const QString text = m.captured(1);
                // "mac.life.line" has no space and is passed over as a key, while "Open Login
                // Items" would go on to the check.
                if (!text.contains(u' '))
                    continue;
                // Counted after the filters, so the floor at the end speaks of literals really
                // checked and not of every quoted key.
                ++seen;
                const QRegularExpressionMatch mac = kMacWords.match(text);
                EXPECT_FALSE(mac.hasMatch()) << path.toStdString() << ":" << i + 1 << " says \""
                                             << mac.captured().toStdString() << "\": " << text.toStdString();
            }
        }
    }
    EXPECT_GT(seen, 500);
}

// "Settings › …" leads somewhere: to a page settings has, in the catalogue's
// texts and in the texts code puts together alike.
TEST(LinuxWordsTest, EverySettingsPlaceATextNamesExists)
{
    QStringList pages;
    // Pages are compared by the titles their keys resolve to, as that is what a text quotes. The
    // root is not a target and stays out.
    for (const nv::NVSettingsPage page : nv::NVSettingsPages::allCases())
        if (page != nv::NVSettingsPage::root)
            pages << nv::tr(nv::NVSettingsPages::titleKey(page));
    // tr gives back the key itself when no table knows it, and a list of keys would match no text.
    // One known title shows that the catalogue was read.
    ASSERT_TRUE(pages.contains(QStringLiteral("Advanced")));
    QStringList texts;
    for (const Text& t : shippedEnglish())
        texts << t.english;
    QDirIterator sources(nv::TestFolders::source(QStringLiteral("src")), {QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        // Each source goes in whole. The sign may be written there as itself or as the six
        // characters of its escape; the escape is replaced so that one pattern finds both.
        if (file.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\u203A"), QStringLiteral("›"));
    }
    // The name runs up to the next punctuation mark or quote, so "Settings › Advanced." gives
    // "Advanced".
    static const QRegularExpression place(QStringLiteral("Settings › ([^.,;:)\"]+)"));
    int seen = 0;
    for (const QString& text : texts)
        for (const QRegularExpressionMatch& m : place.globalMatch(text)) {
            const QString where = m.captured(1);
            // A placeholder filled in from the page's own title is a page by making.
            if (where.startsWith(u'%'))
                continue;
            ++seen;
            // A sentence may go on after the name: "Settings › Advanced and turn it on" captures
            // "Advanced and turn it on". Hence the test for a beginning and not for equality.
            const bool known = std::any_of(pages.begin(), pages.end(), [&](const QString& p) { return where.startsWith(p); });
            EXPECT_TRUE(known) << "no settings page \"" << where.toStdString() << "\"";
        }
    // Without a floor the test would pass if the sign or the wording changed and the pattern found
    // no places at all.
    EXPECT_GT(seen, 5);
}
