/*
 * Checks which free-time configuration is believed and what it permits. A signed config.json is
 * written with a key made on the spot, readFreeTime has to hand back its record or nothing, and
 * offAllowed and choices turn facts into a yes or no and a list of levels. The path test also
 * needs the simulated engine, because defaultPath depends on the version set in the shared
 * RunningEngine.
 */
#include "SetupSim.h"
#include "core/crypto/P256.h"
#include "core/setupdesks/NVFreeTimeLevels.h"
#include "support/TempDir.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;
using sim::SetupEngine;

namespace {

const QString kKid = QStringLiteral("cfg-key-1");

struct Signed {
    Signed() : key(crypto::p256::newPrivateKey()), keys(SetupEngine::jwks(key, kKid)) {}
    // Writes to the same config.json on each call, so the file left on disk is the one from the
    // last call; the oversize test reads it back from there.
    std::optional<QJsonObject> read(const QJsonObject& freeTime, const QString& kid = kKid,
                                    const QString& typ = QStringLiteral("nv-config"))
    {
        const QString path = dir.filePath("config.json");
        EXPECT_TRUE(SetupEngine::writeConfig(path, freeTime, key, kid, typ));
        return NVFreeTimeLevels::readFreeTime(path, keys);
    }
    // Has to stay declared above keys: members are built in declaration order, and keys is made
    // from key.
    QByteArray key;
    QString keys;
    test::TempDir dir;
};

} // namespace

TEST(NVFreeTimeLevelsTest, OnlyAConfigurationSignedByThePinnedKeyCounts)
{
    Signed s;
    const QJsonObject record{{"allow_off", true}};
    EXPECT_EQ(s.read(record), record);
    EXPECT_FALSE(s.read(record, QStringLiteral("other-key")));
    EXPECT_FALSE(s.read(record, kKid, QStringLiteral("nv-pack")));

    // Signed with another key under the pinned key's id.
    const QByteArray stranger = crypto::p256::newPrivateKey();
    const QString path = s.dir.filePath("config.json");
    ASSERT_TRUE(SetupEngine::writeConfig(path, record, stranger, kKid));
    EXPECT_FALSE(NVFreeTimeLevels::readFreeTime(path, s.keys));
    EXPECT_FALSE(NVFreeTimeLevels::readFreeTime(path, QStringLiteral("{\"keys\": []}")));

    // Files that are no configuration.
    s.dir.write("config.json", "{\"jws\": 5}");
    EXPECT_FALSE(NVFreeTimeLevels::readFreeTime(path, s.keys));
    EXPECT_FALSE(NVFreeTimeLevels::readFreeTime(s.dir.filePath("missing.json"), s.keys));
}

TEST(NVFreeTimeLevelsTest, AnOversizeFileIsRefusedWithoutBeingRead)
{
    Signed s;
    ASSERT_TRUE(s.read({{"off", true}}));
    const QString path = s.dir.filePath("config.json");
    QJsonObject padded = QJsonDocument::fromJson(s.dir.read("config.json")).object();
    // The padding goes in beside the members already there, so the signed text stays as it was
    // accepted above. It fills kMaxBytes on its own, and the JSON around it takes the file over
    // the limit.
    padded["padding"] = QString(NVFreeTimeLevels::kMaxBytes, u'x');
    s.dir.write("config.json", QJsonDocument(padded).toJson(QJsonDocument::Compact));
    EXPECT_FALSE(NVFreeTimeLevels::readFreeTime(path, s.keys));
}

TEST(NVFreeTimeLevelsTest, OffIsAllowedOnlyByGenuineTrueOrAFreeLevel)
{
    // Only a JSON true counts, not the text "true" or the number 1. In levels, entries of the
    // wrong shape (3, or a mode that is a number) are passed over and one "free" entry is enough,
    // but levels must be an array.
    const struct {
        std::optional<QJsonObject> record;
        bool allowed;
    } cases[] = {
        {std::nullopt, false},
        {QJsonObject{{"off", "true"}}, false},
        {QJsonObject{{"off", 1}}, false},
        {QJsonObject{{"allow_off", true}}, true},
        {QJsonObject{{"off", false}, {"allow_off", false}, {"levels", QJsonArray{3, QJsonObject{{"mode", 1}}, QJsonObject{{"mode", "free"}}}}}, true},
        {QJsonObject{{"levels", QJsonObject{{"mode", "free"}}}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVFreeTimeLevels::offAllowed(c.record), c.allowed);

    const auto levels = [](const QList<NVCategoryChoice>& list) {
        QList<qint64> out;
        for (const auto& c : list)
            out << c.level;
        return out;
    };
    // Level 0 is left out only while neither the first argument nor the second value in the braces
    // is true; either one alone brings it back.
    EXPECT_EQ(levels(NVFreeTimeLevels::choices(false, {10, false})), QList<qint64>({1, 2, 3, 4}));
    EXPECT_EQ(levels(NVFreeTimeLevels::choices(false, {std::nullopt, true})), QList<qint64>({0, 1, 2, 3, 4}));
    EXPECT_EQ(levels(NVFreeTimeLevels::choices(true, {10, false})), QList<qint64>({0, 1, 2, 3, 4}));
}

TEST(NVFreeTimeLevelsTest, OlderEnginesKeepTheirConfigurationOneFolderUp)
{
    test::SetupSim sim(45);
    const QString data = sim.engine.folder().path() + "/data";
    ASSERT_TRUE(QDir().mkpath(data + "/data"));
    sim.engine.folder().dataFile("data/config.json", "{}");
    EXPECT_EQ(NVFreeTimeLevels::defaultPath(), data + "/data/config.json");
    RunningEngine::shared().setVersion(35);
    EXPECT_EQ(NVFreeTimeLevels::defaultPath(), data + "/config.json");
    // RunningEngine is shared by the whole process, so a version left at 35 would reach whatever
    // runs next.
    RunningEngine::shared().setVersion(std::nullopt);
}
