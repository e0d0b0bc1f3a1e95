/*
 * Fixes the stored form of a widget snapshot and how strictly it is read back. Sample records go
 * through the encoder and decoder, and single edits to a good record show which departures are
 * tolerated and which refuse the whole record. The last tests cover two lookups on the decoded
 * value: finding a sector by key and choosing the mood picture.
 */
#include "core/widgets/NVWidgetSnapshotCoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace nv;
namespace C = NVWidgetSnapshotCoding;
using Snap = NVWidgetSnapshot;
using Imp = NVWidgetSnapshot::Improvement;

namespace {

// Takes milliseconds, since the stored dates are seconds with a fraction and the tests need
// moments such as .125 or .250.
QDateTime at(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// Leaves the sectors and optional parts out, so a test that needs one adds just that. The version
// and display offset stay at the type's defaults.
Snap bare()
{
    Snap s;
    s.writtenAt = at(1'767'268'800'000);
    s.setup = Snap::Setup::ready;
    s.appearance = Snap::Appearance::dark;
    return s;
}

// Fills the texts a reader insists on. Optional ones such as start, signIn and deepPresets stay
// unset here, and full() adds them.
Imp::Words words()
{
    Imp::Words w;
    w.language = "en";
    w.eyebrow = "Last 7 days";
    w.unit = "days on track";
    w.main = "3 days on track";
    w.thisWeek = "This week: 2 h";
    w.thisWeekLabel = "This week";
    w.thisWeekValue = "2 h";
    w.lastWeekLabel = "Last week";
    w.open = "Open Norvale";
    w.notAnswering = "Protection is not answering";
    w.notSetUp = "Norvale is not set up on this computer.";
    w.notSetUpHint = "Open Norvale to set it up.";
    w.spoken = "3 days on track";
    return w;
}

// Every field filled, optional ones included.
Snap full()
{
    Snap s = bare();
    // The extra 250 ms makes the round trip prove that a fraction of a second survives.
    s.focusLockUntil = at(1'767'270'000'250);
    // The first sector carries a run and a pending opening and the second has neither, so both
    // shapes are covered. The reader test edits the first one, and needs its run to be there.
    Snap::Sector yt{Snap::SectorKey::yt, 900, 120.5, at(1'767'312'000'000), Snap::Run{Snap::Run::Kind::doorLater, at(1'767'268'000'000), at(1'767'269'000'000)},
                    Snap::Pending{at(1'767'280'000'000), at(1'767'280'120'000)}};
    s.sectors = {yt, Snap::Sector{Snap::SectorKey::vert, 120, 0, std::nullopt, std::nullopt, std::nullopt}};
    Imp b;
    b.streak = 4;
    b.streakMore = true;
    b.daysOnTrack7 = 3;
    b.wonBackWeekSeconds = 600;
    b.thisWeekSeconds = 7200.25;
    b.lastWeekSeconds = 9000;
    b.bestDay = "2026-01-05";
    b.bestDayMinutes = 12;
    b.firstWeekDay = 2;
    b.days = {{"2026-01-05", "M", Imp::Day::Mark::on}, {"2026-01-06", "T", Imp::Day::Mark::today}};
    b.todayWithin = true;
    b.signedIn = false;
    b.resting = {{"YouTube is resting until 20:00", at(1'767'297'600'000)}};
    b.words = words();
    b.words.start = "Your first day";
    b.words.signIn = "Sign in for all devices";
    b.words.deepTitle = "Deep Focus";
    b.words.deepPresets = QList<Imp::DeepPreset>{{25, "25 min", "25 minutes"}};
    b.mood = Imp::Mood{"okay-steady", "quobi-okay-steady.webp", "Steady/on", "Steady", false};
    s.improvement = b;
    return s;
}

// Bytes that do not parse to an object come back as an empty object, not as an error.
QJsonObject objectOf(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

TEST(NVWidgetSnapshotCodingTest, BareRecordIsSevenSortedKeysWithBareSectors)
{
    Snap s = bare();
    s.sectors = {Snap::Sector{Snap::SectorKey::ig, 900, 300, std::nullopt, std::nullopt, std::nullopt}};
    // The comparison is byte for byte: keys in alphabetical order, no spaces, absent optionals
    // left out, and a whole second written without a decimal point. The 1'767'268'800'000 ms of
    // bare() therefore appear as 1767268800.
    EXPECT_EQ(*C::encode(s),
              QByteArray(R"({"appearance":"dark","displayOffset":0,"isDemo":false,)"
                         R"("sectors":[{"allowanceSeconds":900,"key":"ig","leftSeconds":300}],)"
                         R"("setup":"ready","version":2,"writtenAt":1767268800})"));
    // The same record gives the same bytes every time.
    EXPECT_EQ(C::encode(s), C::encode(s));
}

TEST(NVWidgetSnapshotCodingTest, SlashesAreEscapedAndFractionsKept)
{
    Snap s = bare();
    s.writtenAt = at(1'767'268'800'125);
    s.improvement = Imp{};
    s.improvement->words = words();
    s.improvement->words.main = "1/2 done";
    const QByteArray bytes = *C::encode(s);
    EXPECT_TRUE(bytes.contains(R"("main":"1\/2 done")")) << bytes.constData();
    // Checking the end of the bytes works because writtenAt sorts last among the top-level keys.
    EXPECT_TRUE(bytes.endsWith(R"("writtenAt":1767268800.125})")) << bytes.constData();
    // An absent value has its key dropped; it is not written as null.
    EXPECT_FALSE(bytes.contains("null"));
}

TEST(NVWidgetSnapshotCodingTest, ANumberThatIsNotFiniteFailsTheWholeRecord)
{
    // JSON has no way to write NaN or infinity, so the encoder gives no record at all instead of
    // one with a hole in it.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        Snap s = full();
        s.sectors[0].leftSeconds = bad;
        EXPECT_FALSE(C::encode(s));
        // Starts from a good record again, so the nested number is the only bad one and must fail
        // by itself.
        s = full();
        s.improvement->lastWeekSeconds = bad;
        EXPECT_FALSE(C::encode(s));
    }
    Snap s = full();
    // A default-built QDateTime is invalid and has no seconds to write.
    s.writtenAt = QDateTime();
    EXPECT_FALSE(C::encode(s)) << "a date that is no instant";
}

TEST(NVWidgetSnapshotCodingTest, FullRecordRoundTrips)
{
    const Snap s = full();
    const auto bytes = C::encode(s);
    ASSERT_TRUE(bytes);
    const auto back = C::decode(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    // Encoding the decoded record must give the same bytes, which also catches a value that
    // compares equal but is written differently.
    EXPECT_EQ(C::encode(*back), bytes);
    // Records built at different moments differ, whatever else is equal.
    Snap later = s;
    later.writtenAt = s.writtenAt.addSecs(1);
    EXPECT_NE(later, s);
}

TEST(NVWidgetSnapshotCodingTest, ReaderIsStrict)
{
    // The record is kept as an object so that each case can change one thing; the check below
    // makes sure that a refusal comes from the edit and not from the starting point.
    const QJsonObject good = objectOf(*C::encode(full()));
    ASSERT_TRUE(C::fromJson(good));
    using Edit = std::function<void(QJsonObject&)>;
    // Edits of one nested object: improvement, its words, the first sector.
    const auto inImp = [](const Edit& e) {
        // The edit is captured by value because the returned function is kept in the table and
        // runs after the argument is gone.
        return Edit([e](QJsonObject& o) {
            // toObject() returns a copy, so the changed object has to be put back or the edit
            // would be lost. The helpers below do the same at their own level.
            QJsonObject imp = o["improvement"].toObject();
            e(imp);
            o["improvement"] = imp;
        });
    };
    // Builds on inImp, so the words are unpacked inside the improvement and both levels are
    // written back.
    const auto inWords = [&](const Edit& e) {
        return inImp([e](QJsonObject& imp) {
            QJsonObject w = imp["words"].toObject();
            e(w);
            imp["words"] = w;
        });
    };
    const auto inSector = [](const Edit& e) {
        return Edit([e](QJsonObject& o) {
            QJsonArray list = o["sectors"].toArray();
            QJsonObject first = list[0].toObject();
            e(first);
            list[0] = first;
            o["sectors"] = list;
        });
    };
    struct Case {
        const char* what;
        Edit edit;
        bool readable;
    };
    // Tolerated edits come first, then those that refuse the record. The checks after the loop
    // pick rows 0 and 3 by position, so a row added above them means changing those indexes.
    const QList<Case> cases{
        {"null focus lock reads as absent", [](QJsonObject& o) { o["focusLockUntil"] = QJsonValue::Null; }, true},
        {"unknown top-level key", [](QJsonObject& o) { o["newerKey"] = 5; }, true},
        {"unknown nested key", inWords([](QJsonObject& w) { w["extra"] = "x"; }), true},
        {"missing deep presets", inWords([](QJsonObject& w) { w.remove("deepPresets"); }), true},
        {"integer date", [](QJsonObject& o) { o["writtenAt"] = 1767268800; }, true},
        {"version 7 is used", [](QJsonObject& o) { o["version"] = 7; }, true},
        {"setup outside its list", [](QJsonObject& o) { o["setup"] = "paused"; }, false},
        {"sector key outside its list", inSector([](QJsonObject& s) { s["key"] = "tt"; }), false},
        {"missing words.open", inWords([](QJsonObject& w) { w.remove("open"); }), false},
        {"null required text", inWords([](QJsonObject& w) { w["main"] = QJsonValue::Null; }), false},
        {"missing version", [](QJsonObject& o) { o.remove("version"); }, false},
        {"fraction in an integer", [](QJsonObject& o) { o["version"] = 2.5; }, false},
        {"fraction in a nested integer", inImp([](QJsonObject& i) { i["streak"] = 4.5; }), false},
        {"text for a number", inSector([](QJsonObject& s) { s["leftSeconds"] = "120"; }), false},
        {"number for a boolean", [](QJsonObject& o) { o["isDemo"] = 0; }, false},
        {"sectors not a list", [](QJsonObject& o) { o["sectors"] = QJsonObject{}; }, false},
        {"day mark outside its list", inImp([](QJsonObject& i) {
             QJsonArray days = i["days"].toArray();
             QJsonObject d = days[0].toObject();
             d["mark"] = "maybe";
             days[0] = d;
             i["days"] = days;
         }), false},
        {"run kind outside its list", inSector([](QJsonObject& s) {
             QJsonObject run = s["run"].toObject();
             run["kind"] = "gift";
             s["run"] = run;
         }), false},
        {"a date beyond the year 9999", [](QJsonObject& o) { o["writtenAt"] = 1e15; }, false},
        {"a list beyond its cap", inImp([](QJsonObject& i) {
             QJsonArray many;
             // The bound is inclusive, so the list gets one entry more than kMaxListEntries. Each
             // entry is otherwise readable, which leaves the length as the only reason to refuse.
             for (int n = 0; n <= C::kMaxListEntries; ++n)
                 many.append(QJsonObject{{"text", "x"}, {"until", 1}});
             i["resting"] = many;
         }), false},
    };
    for (const Case& c : cases) {
        // Each case edits its own copy, so no change carries over to the next.
        QJsonObject o = good;
        c.edit(o);
        EXPECT_EQ(C::fromJson(o).has_value(), c.readable) << c.what;
    }
    // Dereferences the result without a check, so it may be used only with edits that leave the
    // record readable.
    const auto edited = [&](const Edit& e) {
        QJsonObject o = good;
        e(o);
        return *C::fromJson(o);
    };
    EXPECT_EQ(edited(cases[0].edit).focusLockUntil, std::nullopt);
    EXPECT_EQ(edited(cases[3].edit).improvement->words.deepPresets, std::nullopt);
    // The first input is valid JSON but not an object, and the second is cut off in the middle;
    // neither gives a snapshot.
    EXPECT_FALSE(C::decode("[1,2]"));
    EXPECT_FALSE(C::decode("{\"version\":"));
}

TEST(NVWidgetSnapshotCodingTest, ReadsAFileAsAnotherWriterLaysItOut)
{
    // Differs from the encoder's own output in spacing and key order, and has explicit nulls, an
    // unknown nested object and several optional keys missing. None of that may stop it from being
    // read.
    const auto s = C::decode(R"({
        "version": 2, "writtenAt": 1767268800.5, "displayOffset": 0, "isDemo": false, "setup": "engine-stopped",
        "appearance": "system", "focusLockUntil": null, "futureKey": {"a": 1},
        "sectors": [{"key": "vert", "allowanceSeconds": 120, "leftSeconds": 30.5, "dayEndsAt": 1767312000,
                     "pending": {"opensAt": 1767270000, "until": 1767270120}}],
        "improvement": {"streak": 2, "streakMore": false, "daysOnTrack7": 1, "thisWeekSeconds": 600,
                        "days": [{"day": "2026-01-01", "letter": "T", "mark": "today"}], "todayWithin": true,
                        "signedIn": true, "resting": [],
                        "mood": {"id": "happy-dance", "image": "quobi-happy-dance.webp", "line": "Nice", "short": "Yay", "lock": false},
                        "words": {"language": "en", "eyebrow": "Last 7 days", "unit": "day on track", "main": "1 day on track",
                                  "thisWeek": "This week: 10 min", "thisWeekLabel": "This week", "thisWeekValue": "10 min",
                                  "lastWeekLabel": "Last week", "open": "Open Norvale", "notAnswering": "Protection is not answering",
                                  "notSetUp": "Norvale is not set up on this computer.", "notSetUpHint": "Open Norvale to set it up.",
                                  "spoken": "1 day on track", "deepPresets": null}}
    })");
    ASSERT_TRUE(s);
    // The half second in 1767268800.5 becomes 500 ms.
    EXPECT_EQ(s->writtenAt, at(1'767'268'800'500));
    EXPECT_EQ(s->setup, Snap::Setup::engineStopped);
    EXPECT_EQ(s->sector(Snap::SectorKey::vert)->leftSeconds, 30.5);
    EXPECT_EQ(s->sector(Snap::SectorKey::vert)->pending->until, at(1'767'270'120'000));
    // The JSON key is "short", while the field is shortLine.
    EXPECT_EQ(s->improvement->mood->shortLine, "Yay");
    EXPECT_EQ(s->improvement->words.deepPresets, std::nullopt);
    EXPECT_EQ(s->improvement->moodArt(true), "quobi_20_worried_thinking");
}

TEST(NVWidgetSnapshotCodingTest, SectorIsTheFirstWithItsKey)
{
    Snap s = bare();
    // Two sectors share a key on purpose: the lookup must give the one with 1 second left, not the
    // later one with 3.
    s.sectors = {Snap::Sector{Snap::SectorKey::yt, 900, 1, {}, {}, {}}, Snap::Sector{Snap::SectorKey::ig, 900, 2, {}, {}, {}},
                 Snap::Sector{Snap::SectorKey::yt, 900, 3, {}, {}, {}}};
    EXPECT_EQ(s.sector(Snap::SectorKey::yt)->leftSeconds, 1);
    EXPECT_EQ(s.sector(Snap::SectorKey::vert), std::nullopt);
}

TEST(NVWidgetSnapshotCodingTest, MoodArtFollowsStopMoodStreakAndStart)
{
    Imp b;
    b.mood = Imp::Mood{"happy-dance", "quobi-happy-dance.webp", "", "", false};
    // The argument true wins over the mood that is set; with false, the mood's image is used under
    // the MoodsV3 folder.
    EXPECT_EQ(b.moodArt(true), "quobi_20_worried_thinking");
    EXPECT_EQ(b.moodArt(false), "MoodsV3/quobi-happy-dance.webp");
    // The remaining choices are reached only without a mood. Each step below adds a condition and
    // keeps the earlier ones, so every new answer also shows which rule takes precedence.
    b.mood.reset();
    b.streak = 2;
    EXPECT_EQ(b.moodArt(false), "quobi_01_happy_singing");
    // The picture changes between a streak of 2 and one of 3.
    b.streak = 3;
    EXPECT_EQ(b.moodArt(false), "quobi_07_proud");
    b.words.start = "Your first day";
    EXPECT_EQ(b.moodArt(false), "quobi_17_waving_hello");
    // A day marked off outranks the start text, which is still set here.
    b.days = {{"2026-01-05", "M", Imp::Day::Mark::off}};
    EXPECT_EQ(b.moodArt(false), "quobi_28_back_to_freedom");
}
