/*
 * Checks how NVSeller::fromJson turns loosely typed JSON into optional fields and how lines()
 * words what was read. A field that can't be used is dropped by itself; the result as a whole is
 * empty when no field reads. The support address has its own field and takes no part in the lines.
 */
#include "core/account/NVSeller.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVSellerTest, ReadsWhatCanBeShownAndNothingElse)
{
    // White space inside the address shrinks to one space and the ends are trimmed, so the line
    // feed before Pune disappears.
    const QJsonObject full{{"name", "Orvanta Digital"},      {"address", "  14 Lake Road,\n Pune "},
                           {"support_email", "help@orvanta.example"}, {"grievance_officer", "R. Mehta"},
                           {"grievance_email", "grievance@orvanta.example"}};
    const auto seller = NVSeller::fromJson(full);
    ASSERT_TRUE(seller);
    EXPECT_EQ(seller->address, "14 Lake Road, Pune");
    EXPECT_EQ(seller->lines(), (QStringList{"Sold by Orvanta Digital, 14 Lake Road, Pune",
                                            "Grievance officer: R. Mehta, grievance@orvanta.example"}));

    struct Case {
        const char* what;
        QJsonValue json;
        std::optional<QStringList> lines; // none: nothing is read
        std::optional<QString> supportEmail = std::nullopt;
    };
    // A name alone stands bare, without "Sold by". A bad mail address costs only itself: "no mail"
    // still leaves the officer's line, and the one with "?cc=" leaves supportEmail empty.
    const QList<Case> cases{
        {"not an object", QJsonArray{full}, std::nullopt},
        {"no field that reads", QJsonObject{{"name", 4}, {"address", ""}}, std::nullopt},
        {"a name alone", QJsonObject{{"name", "Orvanta"}}, QStringList{"Orvanta"}},
        {"an officer without an address", QJsonObject{{"grievance_officer", "R. Mehta"}, {"grievance_email", "no mail"}},
         QStringList{"Grievance officer: R. Mehta"}},
        {"a mail address that would carry more along", QJsonObject{{"name", "O"}, {"support_email", "a@b.example?cc=x@y.example"}},
         QStringList{"O"}},
        {"a plain support address", QJsonObject{{"support_email", "help@orvanta.example"}}, QStringList{},
         QString("help@orvanta.example")},
    };
    for (const Case& c : cases) {
        const auto read = NVSeller::fromJson(c.json);
        EXPECT_EQ(read.has_value(), c.lines.has_value()) << c.what;
        // The check above doesn't stop the test, so both sides must hold a value before either is
        // read.
        if (read && c.lines) {
            EXPECT_EQ(read->lines(), *c.lines) << c.what;
            EXPECT_EQ(read->supportEmail, c.supportEmail) << c.what;
        }
    }
    // A long text is cut, never refused.
    const auto longName = NVSeller::fromJson(QJsonObject{{"name", QString(5000, u'x')}});
    ASSERT_TRUE(longName);
    EXPECT_LE(longName->name->size(), 300);
}
