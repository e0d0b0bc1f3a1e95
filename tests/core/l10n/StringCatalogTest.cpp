/*
 * Checks reading a string catalog from JSON, looking up its entries, and writing it to a packed
 * form and back. Parsing is all or nothing: members it doesn't know are skipped, but one member of
 * the wrong type refuses the whole file. Lookups return pointers to records that are shared
 * between copies of a catalog, so several tests compare addresses and not only contents. The
 * packed form must give the same lookups as the JSON it came from and must withstand damaged
 * input.
 */
#include "core/l10n/StringCatalog.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using nv::QuobiStrings::parseCatalog;

TEST(StringCatalogTest, ReadsEveryMemberOfTheFormat)
{
    // Members the reader has no use for, such as "comment", "state", "device" and
    // "formatSpecifier", are mixed in to show that they do no harm.
    const auto catalog = parseCatalog(QByteArray(R"({
      "sourceLanguage": "en", "version": "1.0", "languages": ["fil"],
      "strings": {
        "k": {"comment": "ignored", "localizations": {
          "en": {"stringUnit": {"state": "translated", "value": "text"},
                 "variations": {"plural": {"one": {"stringUnit": {"value": "1"}}, "other": {}},
                                "device": {"mac": 1}},
                 "substitutions": {"n": {"argNum": 2, "formatSpecifier": "lld",
                                         "variations": {"plural": {"other": {"stringUnit": {"value": "%arg"}}}}}}}}},
        "bare": {},
        "nulls": {"localizations": {"en": {"stringUnit": null, "variations": null}}}
      }})"));
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->sourceLanguage, "en");
    EXPECT_EQ(catalog->languages, QStringList{"fil"});
    const auto* loc = catalog->localization("k", "en");
    ASSERT_TRUE(loc);
    EXPECT_EQ(loc->stringUnit->value, "text");
    EXPECT_EQ(loc->variations->plural->value("one").stringUnit->value, "1");
    // An empty form is accepted and simply has no text. This differs from a "stringUnit" without
    // "value", which refuses the file.
    EXPECT_FALSE(loc->variations->plural->value("other").stringUnit);
    EXPECT_EQ(loc->substitutions->value("n").argNum, 2);
    // An entry without localizations still exists, so entry() is non-null for it and null only for
    // a key that is not in the file.
    ASSERT_TRUE(catalog->entry("bare"));
    EXPECT_FALSE(catalog->entry("bare")->localizations);
    EXPECT_FALSE(catalog->entry("absent"));
    // A JSON null counts as a member that is not there, not as one of the wrong type.
    EXPECT_FALSE(catalog->localization("nulls", "en")->stringUnit);
    EXPECT_EQ(catalog->localization("k", "fr"), nullptr);
}

TEST(StringCatalogTest, OneStructuralFaultDropsTheWholeFile)
{
    // These go from the outside in: no JSON object at all, missing or mistyped top members, then
    // faults deeper in an entry. "argNum" has to be a whole number that fits, so the text "1", 1.5
    // and 1e300 are all refused.
    const char* faults[] = {
        "",
        "not json",
        "[]",
        R"({"strings": {}})",
        R"({"sourceLanguage": 1, "strings": {}})",
        R"({"sourceLanguage": "en"})",
        R"({"sourceLanguage": "en", "strings": []})",
        R"({"sourceLanguage": "en", "strings": {}, "languages": "fil"})",
        R"({"sourceLanguage": "en", "strings": {}, "languages": ["fil", 2]})",
        R"({"sourceLanguage": "en", "strings": {"k": "text"}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": []}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": "x"}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"stringUnit": {}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"stringUnit": {"value": 3}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"variations": {"plural": []}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"variations": {"plural": {"one": 1}}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"substitutions": {"s": {}}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"substitutions": {"s": {"argNum": "1"}}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"substitutions": {"s": {"argNum": 1.5}}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"substitutions": {"s": {"argNum": 1e300}}}}}}})",
        // One bad entry among good ones still spoils the file.
        R"({"sourceLanguage": "en", "strings": {"a": {}, "b": {"localizations": {"en": {"stringUnit": {"value": "ok"}}}}, "c": 0}})",
    };
    // The JSON is printed on failure because the loop alone would not tell which case broke.
    for (const char* json : faults)
        EXPECT_FALSE(parseCatalog(QByteArray(json))) << json;
}

// Entries wait in a compact form until a lookup reads them: every key is
// found whatever its letters, a read record stays put for every copy, and
// threads asking at once share one record.
TEST(StringCatalogTest, EntriesAreReadOnceOnLookupAndStayPut)
{
    // The keys share first letters, differ only in case or accent, or need several bytes or a
    // surrogate pair, so a lookup that compares or orders them carelessly would miss some.
    const QStringList keys{"zeta", "a", "Äpfel", "é", "e", "a.b", "a b", "日本", "😀", "Z"};
    const auto text = [](const QString& key) { return QString(QStringLiteral("text of ") + key); };
    QJsonObject strings;
    for (const QString& key : keys)
        strings.insert(key, QJsonObject{{"localizations", QJsonObject{{"en", QJsonObject{{"stringUnit",
                                          QJsonObject{{"state", "translated"}, {"value", text(key)}}}}}}}});
    // This goes in as a QJsonObject, while the tests above pass bytes.
    auto catalog = parseCatalog(QJsonObject{{"sourceLanguage", "en"}, {"strings", strings}});
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->size(), keys.size());
    for (const QString& key : keys) {
        const auto* loc = catalog->localization(key, "en");
        ASSERT_TRUE(loc) << key.toStdString();
        EXPECT_EQ(loc->stringUnit->value, text(key));
        // The addresses are compared: a second lookup has to return the same record, not an equal
        // new one.
        EXPECT_EQ(catalog->localization(key, "en"), loc) << "read once";
    }
    // Near misses: the empty key, a trailing space, the other case and the mere beginning of a
    // longer key.
    for (const QString& missing : {QString(), QStringLiteral("zeta "), QStringLiteral("A"), QStringLiteral("日")})
        EXPECT_FALSE(catalog->contains(missing)) << missing.toStdString();

    const auto* kept = catalog->localization("a", "en");
    const nv::QuobiStrings::Catalog copy = *catalog;
    // Dropping the original must not free the record, since the copy holds it too. Code that keeps
    // such a pointer relies on at least one copy staying alive.
    catalog.reset();
    EXPECT_EQ(copy.localization("a", "en"), kept) << "the copy holds the same record";

    // The vector has its full size before the threads start, so each one writes its own slot and
    // nothing is moved. The results are read only after every join.
    std::vector<const nv::QuobiStrings::Localization*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&copy, &seen, i] { seen[i] = copy.localization("日本", "en"); });
    for (auto& t : threads)
        t.join();
    for (const auto* loc : seen)
        EXPECT_EQ(loc, seen.front());
    ASSERT_TRUE(seen.front());
}

namespace {

// Plain entries, entries kept as JSON (plurals), keys in any script, and the languages list.
const QByteArray kRichCatalog = R"({"sourceLanguage": "en", "languages": ["fil", "hi"], "strings": {
  "a": {"localizations": {"en": {"stringUnit": {"value": "A"}}, "hi": {"stringUnit": {"value": "ए"}}}},
  "日本": {"localizations": {"en": {"stringUnit": {"value": "Japan 😀"}}}},
  "bare": {},
  "n": {"localizations": {"en": {"variations": {"plural": {"one": {"stringUnit": {"value": "%lld day"}},
                                                          "other": {"stringUnit": {"value": "%lld days"}}}}}}},
  "z": {"localizations": {"en": {"stringUnit": {"value": ""}}}}
}})";

// Compares two catalogs by what a caller can see: the header members, the size and the entry under
// each key, including an absent and an empty one.
void expectSameLookups(const nv::QuobiStrings::Catalog& read, const nv::QuobiStrings::Catalog& other)
{
    EXPECT_EQ(other.sourceLanguage, read.sourceLanguage);
    EXPECT_EQ(other.languages, read.languages);
    EXPECT_EQ(other.size(), read.size());
    for (const QString& key : QStringList{"a", "日本", "bare", "n", "z", "absent", ""}) {
        // Both sides must agree on whether the key exists before either pointer is followed.
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(other.entry(key) != nullptr, read.entry(key) != nullptr) << key.toStdString();
        if (read.entry(key)) {
            // Contents are compared here, not addresses, because the two catalogs were built
            // separately and have their own records.
            EXPECT_EQ(*other.entry(key), *read.entry(key)) << key.toStdString();
        }
    }
}

} // namespace

TEST(StringCatalogTest, APackedCatalogReadsBackAsItWasRead)
{
    using nv::QuobiStrings::Catalog;
    const auto read = parseCatalog(kRichCatalog);
    ASSERT_TRUE(read);
    // The sample mixes plain texts, plurals, an entry without localizations and an empty text, so
    // the round trip has to keep "empty" and "not there" apart.
    const auto back = Catalog::fromPacked(read->packed());
    ASSERT_TRUE(back);
    expectSameLookups(*read, *back);

    // A catalog with no languages list keeps having none.
    const auto plain = parseCatalog(QByteArray(R"({"sourceLanguage": "fil", "strings": {}})"));
    ASSERT_TRUE(plain);
    const auto plainBack = Catalog::fromPacked(plain->packed());
    ASSERT_TRUE(plainBack);
    expectSameLookups(*plain, *plainBack);
}

// The packed file comes from disk: any cut or changed byte gives no catalog,
// or one whose lookups stay inside what was read.
TEST(StringCatalogTest, ADamagedPackedCatalogIsNoneOrStaysInsideItsBytes)
{
    using nv::QuobiStrings::Catalog;
    const QByteArray packed = parseCatalog(kRichCatalog)->packed();
    // Every shorter length is tried, from no bytes at all to one byte less than the whole, and
    // each has to be refused.
    for (qsizetype size = 0; size < packed.size(); ++size)
        EXPECT_FALSE(Catalog::fromPacked(packed.first(size))) << "cut at " << size;
    // The length has to match exactly, so extra bytes are refused as well as missing ones.
    EXPECT_FALSE(Catalog::fromPacked(QByteArray(packed + '\0'))) << "a byte past the end";
    for (qsizetype at = 0; at < packed.size(); ++at) {
        // One byte at a time is set to no bits, all bits, or all but the top bit, which pushes any
        // length or offset it belongs to towards an extreme.
        for (const char value : {char(0x00), char(0xff), char(0x7f)}) {
            QByteArray damaged = packed;
            damaged[at] = value;
            // Either outcome is allowed, since a change inside a text can still leave a readable
            // catalog. The lookups are made only to walk the damaged data, so their results are
            // not compared.
            if (const auto catalog = Catalog::fromPacked(damaged)) {
                for (const QString& key : QStringList{"a", "日本", "bare", "n", "z"}) {
                    (void)catalog->localization(key, QStringLiteral("en"));
                }
            }
        }
    }
}
