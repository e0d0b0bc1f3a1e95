// The engine's setup table for an audience counts only when the engine says
// it resolved exactly that audience and combined only layers it allows.
#include "core/setup/NVSetupBuiltIn.h"
#include "core/setupdesks/EngineSetupFacts.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {
// Builds a reply that is accepted for an empty audience; extra then adds keys or replaces them,
// since insert overwrites an existing key.
ControlReply reply(const QJsonObject& extra)
{
    QJsonObject table = QJsonDocument::fromJson(NVSetupBuiltIn::json()).object();
    // The built-in table says 4, so it is set to 3 to agree with the version beside it. The
    // mismatch case changes only the outer one.
    table.insert("version", 3);
    QJsonObject json{{"ok", true}, {"source", "server"}, {"version", 3}, {"table", table}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return {200, json};
}
} // namespace

TEST(EngineSetupFactsTest, TheTableMustBeForTheAskedAudienceWithFittingLayers)
{
    const NVSetupAudience in{"IN", {}, {}, {}};
    const QJsonObject forIN{{"country", "IN"}};
    // For a request with only the country IN, a US region is ignored but a gender nobody asked for
    // refuses the table. "global" and "country:IN" fit, "country:US" doesn't, and layers that
    // aren't texts count as none given. A reply without an audience passes only when the request
    // was empty too.
    const struct {
        const char* what;
        ControlReply reply;
        NVSetupAudience asked;
        bool ok;
    } cases[] = {
        {"same audience", reply({{"audience", forIN}, {"layers", QJsonArray{"global", "country:IN"}}}), in, true},
        {"no audience for the empty audience", reply({}), {}, true},
        {"no audience for a real one", reply({}), in, false},
        {"another country's region is left out", reply({{"audience", QJsonObject{{"country", "IN"}, {"region", "US-CA"}}}}), in, true},
        {"an extra field", reply({{"audience", QJsonObject{{"country", "IN"}, {"gender", "m"}}}}), in, false},
        {"a layer outside", reply({{"audience", forIN}, {"layers", QJsonArray{"country:US"}}}), in, false},
        {"layers not texts are ignored", reply({{"audience", forIN}, {"layers", QJsonArray{1, 2}}}), in, true},
        {"version mismatch", reply({{"audience", forIN}, {"version", 4}}), in, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engine::resolvedSetupTable(c.reply, c.asked).has_value(), c.ok) << c.what;
}
