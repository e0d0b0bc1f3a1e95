/*
 * Checks that write turns a JSON object into compact text with sorted keys and escaped slashes,
 * and that Qt's parser reads such text back as an equal object.
 */
#include "core/base/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using nv::JsonText::write;

TEST(JsonTextTest, OneLineSortedKeysAndEscapedSlashes)
{
    const QJsonObject object{{"b", "/usr/local"}, {"a", 1}, {"c", QJsonArray{true, QJsonValue(), 1.5}},
                             {"d", QJsonObject{{"z", "q\"\\\n\t\x01"}, {"y", "é"}}}};
    EXPECT_EQ(write(object),
              QByteArray(R"({"a":1,"b":"\/usr\/local","c":[true,null,1.5],"d":{"y":"é","z":"q\"\\\n\t\u0001"}})"));
}

TEST(JsonTextTest, ReadsBackAsTheSameValue)
{
    // 0.1 comes back equal only if enough digits are written.
    const QJsonObject object{{"path", "/a/b"}, {"n", -42}, {"big", 1e300}, {"small", 0.1}};
    EXPECT_EQ(QJsonDocument::fromJson(write(object)).object(), object);
}
