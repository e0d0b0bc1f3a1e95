/*
 * Checks the texts that an NVLegalRequired builds from two optional versions, an optional summary
 * and an optional effective date. One table holds the inputs with the expected results, and one
 * loop fills a fresh object for each row. A missing version drops its document from the wording
 * and the links, while the key marks it with a dash.
 */
#include "core/account/NVLegalRequired.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVLegalRequiredTest, TextsFollowWhichVersionsAreRequired)
{
    struct Case {
        std::optional<QString> terms, privacy, summary;
        bool effective;
        const char* key;
        const char* title;
        const char* eyebrow;
        const char* change;
        QStringList links;
    };
    // The summary is trimmed and gains a full stop when it has no end mark of its own: "  New
    // refunds!  " keeps its exclamation mark. A blank one such as " \n" counts as none, so without
    // a date the line is empty.
    const Case cases[] = {
        {"3", "2", "Shorter notice periods", true, "terms:3|privacy:2",
         "We have updated our Terms of Service and our privacy notice.", "Updated terms and privacy notice",
         "What changes: Shorter notice periods. It applies from 5 March 2026.", {"Read the terms", "Read the privacy notice"}},
        {"3", std::nullopt, "  New refunds!  ", false, "terms:3|privacy:-", "We have updated our Terms of Service.",
         "Updated terms", "What changes: New refunds!", {"Read the terms"}},
        {std::nullopt, "2", " \n", false, "terms:-|privacy:2", "We have updated our privacy notice.",
         "Updated privacy notice", "", {"Read the privacy notice"}},
        {std::nullopt, "2", std::nullopt, true, "terms:-|privacy:2", "We have updated our privacy notice.",
         "Updated privacy notice", "It applies from 5 March 2026.", {"Read the privacy notice"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        NVLegalRequired r;
        r.terms = c.terms;
        r.privacy = c.privacy;
        r.summary = c.summary;
        if (c.effective)
            r.effectiveAt = QDateTime(QDate(2026, 3, 5), QTime(12, 0), QTimeZone::systemTimeZone());
        r.termsURL = QUrl("https://example.org/terms");
        r.privacyURL = QUrl("https://example.org/privacy");
        EXPECT_EQ(r.key(), c.key);
        EXPECT_EQ(r.title(), c.title);
        EXPECT_EQ(r.eyebrow(), c.eyebrow);
        EXPECT_EQ(r.changeLine(), c.change);
        QStringList titles;
        for (const auto& l : r.readLinks())
            titles << l.title;
        EXPECT_EQ(titles, c.links);
        // With both documents required, the terms must be the first link.
        if (r.terms) {
            EXPECT_EQ(r.readLinks().first().url, r.termsURL);
        }
    }
}
