#include "core/account/NVComplaintDraft.h"
#include "core/account/NVComplaintReceipt.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVComplaintDraftTest, MissingCountsUtf16AndChecksInOrder)
{
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units
    struct Case {
        std::optional<NVComplaintCategory> category;
        QString text;
        bool signedIn;
        QString name, email, reference;
        std::optional<QString> missing;
    };
    const QString ok = "Charged twice yesterday.";
    const Case cases[] = {
        {std::nullopt, ok, true, {}, {}, {}, "Choose what it is about"},
        {NVComplaintCategory::consumer, " \n" + QString(9, u'a') + "\n ", true, {}, {}, {}, "Tell us what happened"},
        {NVComplaintCategory::consumer, QString(8, u'a') + emoji, true, {}, {}, {}, std::nullopt},
        {NVComplaintCategory::consumer, QString(4000, u'a'), true, {}, {}, {}, std::nullopt},
        {NVComplaintCategory::consumer, QString(3999, u'a') + emoji, true, {}, {}, {}, "Shorten it to 4,000 characters"},
        {NVComplaintCategory::personalData, ok, false, QString(101, u'n'), "a@b.co", {}, "Shorten your name"},
        {NVComplaintCategory::personalData, ok, false, {}, "  ", {}, "Add your email address"},
        {NVComplaintCategory::personalData, ok, false, {}, "a@b", {}, "Check your email address"},
        {NVComplaintCategory::personalData, ok, false, QString(100, u'n'), " a@b.co ", {}, std::nullopt},
        {NVComplaintCategory::consumer, ok, true, QString(500, u'n'), "junk", QString(101, u'r'), "Shorten the reference"},
        {NVComplaintCategory::consumer, ok, true, {}, {}, QString(50, u'r') + emoji, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing.value_or("ready").toStdString());
        NVComplaintDraft d{c.category, c.text, c.name, c.email, c.reference};
        EXPECT_EQ(d.missing(c.signedIn), c.missing);
    }
    EXPECT_EQ(NVComplaintDraft::count(emoji), 2);
}

TEST(NVComplaintDraftTest, ReceiptsAndEarlierComplaintsRead)
{
    const auto r = NVComplaintReceipt::fromJson(QJsonDocument::fromJson(R"({"ticket":"GRV-1","reply_by":"2026-03-05T10:00:00Z",
        "category_label":"Consumer complaint","text":"What happened","contact_masked":"a***@b.co","name":""})")
                                                    .object());
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->name) << "an empty name is none";
    ASSERT_EQ(r->copyLines().size(), 3);
    EXPECT_EQ(r->copyLines()[0], (QPair<QString, QString>{"About", "Consumer complaint"}));
    EXPECT_EQ(r->copyLines()[1].first, "We answer to");
    EXPECT_EQ(r->copyLines()[2].first, "Your complaint");
    EXPECT_FALSE(NVComplaintReceipt::fromJson(QJsonObject{{"ok", true}}));

    struct Line {
        const char* json;
        const char* line;
    };
    const Line lines[] = {
        {R"({"id":"a","status":"resolved","resolved_at":"2026-03-05T10:00:00Z"})", "Answered on 5 March 2026"},
        {R"({"id":"a","status":"resolved"})", "Answered"},
        {R"({"id":"a","status":"acknowledged","reply_by":"2026-03-20T10:00:00Z"})", "Acknowledged · we reply by 20 March 2026"},
        {R"({"id":"a","status":"new"})", "Received"},
    };
    for (const Line& l : lines) {
        const auto s = NVComplaintSummary::fromJson(QJsonDocument::fromJson(l.json).object());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->line(), l.line);
    }
}
