/*
 * Checks how the engine's update verdict is parsed into an NVUpdateGate and how it is fetched. The
 * first three tests feed JSON straight to fromJson and cover the status, link, flags, news entries
 * and length limits. The last one asks a simulated engine through Engine::updateGate and checks
 * the request, the refusals and the version gate. Parsing is forgiving: a bad field loses its own
 * value while the rest of the gate stays usable.
 */
#include "core/settings/EngineUpdateGate.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;
using Status = NVUpdateGate::Status;

namespace {
QJsonObject object(const char* json)
{
    // Text that does not parse becomes an empty object here, so a typo in a test's JSON shows up
    // as missing fields, not as a parse error.
    return QJsonDocument::fromJson(json).object();
}
} // namespace

TEST(NVUpdateGateTest, ReadsTheVerdict)
{
    // An empty answer is still an answer: its status is none but it is known. none() stands for
    // having no answer, and the two must not compare equal.
    const NVUpdateGate empty = NVUpdateGate::fromJson({});
    EXPECT_EQ(empty.status, Status::none);
    EXPECT_TRUE(empty.known);
    EXPECT_TRUE(empty.whatsNew.isEmpty());
    EXPECT_TRUE(empty.flags.isEmpty());
    EXPECT_FALSE(NVUpdateGate::none().known);
    EXPECT_NE(empty, NVUpdateGate::none());

    // Status words are matched by exact case, and anything else means none. When "known" is false,
    // or a word such as "no", even "required" is dropped to none. The number 0 does not count as
    // false, so the last row stays required and known.
    const struct {
        const char* json;
        Status status;
        bool known;
    } statuses[] = {
        {R"({"status": "required"})", Status::required, true},
        {R"({"status": "available"})", Status::available, true},
        {R"({"status": "Required"})", Status::none, true},
        {R"({"status": "soon"})", Status::none, true},
        {R"({"status": 1})", Status::none, true},
        {R"({"status": "required", "known": false})", Status::none, false},
        {R"({"status": "required", "known": "no"})", Status::none, false},
        {R"({"status": "required", "known": 0})", Status::required, true},
    };
    for (const auto& c : statuses) {
        const NVUpdateGate gate = NVUpdateGate::fromJson(object(c.json));
        EXPECT_EQ(gate.status, c.status) << c.json;
        EXPECT_EQ(gate.known, c.known) << c.json;
    }

    // Covers trimming and flag types in one go. Flags end up as text: true becomes "true" and 3
    // becomes "3", while the array under "x" is left out.
    const NVUpdateGate full = NVUpdateGate::fromJson(object(R"({
        "status": "available", "version": " 2.1 ", "min_version": "1.9", "app_version": "2.0",
        "url": "HTTPS://norvale.app/download", "flags": {"sign_in.sms": true, "mac_v3_today": "off", "n": 3, "x": [1]}
    })"));
    EXPECT_EQ(full.version, "2.1");
    EXPECT_EQ(full.minVersion, "1.9");
    EXPECT_EQ(full.appVersion, "2.0");
    // The scheme is accepted in capitals, so the https check does not depend on case.
    EXPECT_EQ(full.url, QUrl("HTTPS://norvale.app/download"));
    EXPECT_EQ(full.flags, (NVLayoutFlagSet{{"sign_in.sms", "true"}, {"mac_v3_today", "off"}, {"n", "3"}}));
    EXPECT_TRUE(NVLayoutFlags::on("sign_in.sms", full.flags));
    EXPECT_FALSE(NVLayoutFlags::on("mac_v3_today", full.flags));

    // Without https there is no link: plain http is refused even for localhost, and so is an
    // address with no scheme.
    for (const char* url : {"http://norvale.app/download", "http://localhost/x", "ftp://norvale.app", "norvale.app"})
        EXPECT_EQ(NVUpdateGate::fromJson(QJsonObject{{"url", url}}).url, std::nullopt) << url;
}

TEST(NVUpdateGateTest, WhatsNewEntries)
{
    // One step or more past each limit: 70 characters against 64 for the id, 121 against 120 for
    // the title, and 2001 against 2000 for the body.
    const QString longId = QString(70, 'i');
    const QString longTitle = QString(121, 't');
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\x89"); // two code units, one character
    const QJsonArray entries = {
        QJsonObject{{"id", "a"}, {"title", "First"}, {"body", "Body"}, {"from_version", "1.0"}},
        QJsonObject{{"id", " a "}, {"title", "Again"}},
        QJsonObject{{"id", "b"}},
        QJsonObject{{"id", "c"}, {"title", "No body"}},
        "d",
        QJsonObject{{"id", longId}, {"title", longTitle}, {"body", emoji.repeated(2001)}},
        QJsonObject{{"id", "  "}, {"title", "Blank id"}},
    };
    const NVUpdateGate gate = NVUpdateGate::fromJson(QJsonObject{{"whats_new", entries}});
    // Seven entries leave three. " a " is trimmed to "a" and loses to the first "a", "b" has no
    // title, "d" is not an object, and the last id is blank. A missing body is allowed and becomes
    // empty text.
    ASSERT_EQ(gate.whatsNew.size(), 3);
    EXPECT_EQ(gate.whatsNew[0], (NVWhatsNew{"a", "First", "Body", QString("1.0")}));
    EXPECT_EQ(gate.whatsNew[1], (NVWhatsNew{"c", "No body", "", std::nullopt}));
    EXPECT_EQ(gate.whatsNew[2].id, longId.left(64));
    EXPECT_EQ(gate.whatsNew[2].title, longTitle.left(120));
    EXPECT_EQ(gate.whatsNew[2].body, emoji.repeated(2000)); // whole characters, not code units

    EXPECT_EQ(gate.unseen({}), gate.whatsNew);
    // Seen ids are compared with the shortened id, so whoever stores them must store the id from
    // the parsed entry, not the raw one. Unknown ids, as in the next check, hide nothing.
    EXPECT_EQ(gate.unseen({"a", "c", longId.left(64)}), QList<NVWhatsNew>{});
    EXPECT_EQ(gate.unseen({"zzz"}), gate.whatsNew);
    EXPECT_EQ(gate.unseen({"a"}).first().id, "c");
    EXPECT_TRUE(NVUpdateGate::fromJson(QJsonObject{{"whats_new", "a"}}).whatsNew.isEmpty());
}

TEST(NVUpdateGateTest, LongListsAndVersionsAreCut)
{
    QJsonArray many;
    // The version is 65 characters long, one over the limit, while the id and title are fine, so
    // the entry itself must survive.
    for (int i = 0; i < 60; ++i)
        many.append(QJsonObject{{"id", QString::number(i)}, {"title", "T"}, {"from_version", QString(65, '1')}});
    const QString longest(64, '9');
    const NVUpdateGate gate = NVUpdateGate::fromJson(QJsonObject{
        {"whats_new", many}, {"version", longest}, {"min_version", QString(65, '9')}, {"app_version", QString(100'000, '1')}});
    // The first 50 of the 60 entries are kept in their order, which makes the last id "49".
    ASSERT_EQ(gate.whatsNew.size(), 50);
    EXPECT_EQ(gate.whatsNew.last().id, "49");
    // An overlong version is dropped completely. Ids and titles are shortened instead, but a
    // shortened version would be a different version.
    EXPECT_EQ(gate.whatsNew.first().fromVersion, std::nullopt);
    // Exactly 64 characters is still accepted; 65, on the next line, is not.
    EXPECT_EQ(gate.version, longest);
    EXPECT_EQ(gate.minVersion, std::nullopt);
    EXPECT_EQ(gate.appVersion, std::nullopt);
}

TEST(NVUpdateGateTest, AsksTheEngine)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
    // No app_version is set here, so the "1.4" found in the gate below can be traced to the
    // argument of the call.
    features.setUpdateGate(object(R"({"status": "required", "version": "2.0", "url": "https://norvale.app/get",
                                      "whats_new": [{"id": "n1", "title": "New"}], "flags": {"sign_in.sms": "yes"}})"));

    const auto gate = Engine::updateGate("1.4");
    ASSERT_TRUE(gate) << gate.error().message.toStdString();
    EXPECT_EQ(gate.value().status, Status::required);
    EXPECT_EQ(gate.value().version, "2.0");
    EXPECT_EQ(gate.value().appVersion, "1.4");
    EXPECT_EQ(gate.value().whatsNew.size(), 1);
    EXPECT_TRUE(NVLayoutFlags::on("sign_in.sms", gate.value().flags));

    ASSERT_TRUE(Engine::updateGate("dev"));
    // This is a copy, so the checks below keep both requests whatever happens to the simulator's
    // list later.
    const auto requests = engine->requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].action, "config");
    EXPECT_EQ(requests[0].op, "update");
    EXPECT_EQ(requests[0].items.value("app_version"), "1.4");
    EXPECT_FALSE(requests[1].items.contains("app_version")); // a build without a version sends none

    // The canned reply takes the place of the gate set above, and stays until the next setReply
    // for the same action and op.
    engine->setReply("config", "update", {{"ok", false}, {"error", "unknown_operation"}});
    EXPECT_EQ(Engine::updateGate("1.4").error().code, "engine_outdated");
    engine->setReply("config", "update", {{"ok", false}, {"error", "busy"}, {"message", "Later."}});
    EXPECT_EQ(Engine::updateGate("1.4").error(), (AccountError{"busy", "Later.", {}, {}, {}, {}}));

    // Clearing comes before lowering the version, so that the empty list below proves the last
    // call sent nothing.
    engine->clearRequests();
    engine.folder().version("34");
    EXPECT_EQ(Engine::updateGate().error().code, "engine_outdated");
    EXPECT_TRUE(engine->requests().isEmpty());
}
