// Titles inside a sentence become links at their first place only, a title
// that does not occur is left out, and the sentence stays plain text.
#include "gui/kit/NVLinkedText.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVLinkedTextTest, LinksTheFirstPlaceOfEachTitleAndEscapesTheRest)
{
    const NVLinkedText::Links links{{"Terms", QUrl("https://example.org/terms")},
                                    {"Privacy Notice", QUrl("https://example.org/privacy")},
                                    {"Missing", QUrl("https://example.org/x")}};
    const QString sentence = "Read the <b>Terms</b>, the Privacy Notice & the Terms again.";
    EXPECT_EQ(NVLinkedText::linked(sentence, links), (QStringList{"Terms", "Privacy Notice"}));
    const QString html = NVLinkedText::html(sentence, links, Qt::black, "Inter");
    EXPECT_EQ(html.count("<a href"), 2);
    EXPECT_TRUE(html.contains("&lt;b&gt;")) << html.toStdString();
    EXPECT_TRUE(html.contains("&amp; the Terms again.")) << "the second Terms stays plain";
    EXPECT_FALSE(html.contains("example.org/x"));
    // Titles are found case-sensitively.
    EXPECT_TRUE(NVLinkedText::linked("see the terms", links).isEmpty());
}
