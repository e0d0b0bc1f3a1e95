/*
 * Checks how a line of text with numbered markers is split into plain and bold runs. Each table
 * row goes through NVLineText::make and the whole list of runs is compared, so order, text and the
 * joining of neighbouring plain pieces all count. A second test pins the codes that lead to app
 * tile names.
 */
#include "core/display/NVLineText.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using LineRun = NVLineText::Run;
const QString M0 = NVLineText::marker(0);
const QString M1 = NVLineText::marker(1);

TEST(NVLineTextTest, Markers)
{
    struct Row {
        const char* name;
        QString text;
        QStringList values;
        // Left empty, it lets placed values be bold. A set holds the indexes that stay bold: with
        // {0}, M0 gives a bold A, while M1's equal text is plain and joins the slash in one run,
        // "/A".
        std::optional<QSet<int>> boldOnly;
        QList<LineRun> want;
    };
    // Marks placed by hand build broken markers: a lone one vanishes, and -1 between two of them
    // stays as plain text.
    const QString mark(QChar(1));
    const std::vector<Row> rows{
        {"no markers", QStringLiteral("Just words"), {}, {}, {{QStringLiteral("Just words"), false}}},
        {"one bold value", QStringLiteral("Ends at ") + M0 + u'.', {QStringLiteral("12:00")}, {},
         {{QStringLiteral("Ends at "), false}, {QStringLiteral("12:00"), true}, {QStringLiteral("."), false}}},
        {"reordered and reused", M1 + u' ' + M0 + u' ' + M1, {QStringLiteral("a"), QStringLiteral("b")}, {},
         {{QStringLiteral("b"), true}, {QStringLiteral(" "), false}, {QStringLiteral("a"), true},
          {QStringLiteral(" "), false}, {QStringLiteral("b"), true}}},
        {"bold only the first", M0 + u'/' + M1, {QStringLiteral("A"), QStringLiteral("A")}, QSet<int>{0},
         {{QStringLiteral("A"), true}, {QStringLiteral("/A"), false}}},
        {"index beyond the values", QStringLiteral("x") + NVLineText::marker(5) + u'y',
         {QStringLiteral("a"), QStringLiteral("b")}, {}, {{QStringLiteral("x5y"), false}}},
        {"lone mark dropped", QStringLiteral("ab") + mark + QStringLiteral("cd"), {}, {}, {{QStringLiteral("abcd"), false}}},
        {"not a number, then a marker", mark + QStringLiteral("x") + M0, {QStringLiteral("v")}, {},
         {{QStringLiteral("x"), false}, {QStringLiteral("v"), true}}},
        {"negative index", mark + QStringLiteral("-1") + mark, {QStringLiteral("v")}, {}, {{QStringLiteral("-1"), false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NVLineText::make(row.text, row.values, row.boldOnly), row.want);
    }
}

TEST(NVLineTextTest, AppTiles)
{
    EXPECT_EQ(NVAppTile::name(QStringLiteral("yt")), u"card_01_video_play");
    EXPECT_EQ(NVAppTile::name(QStringLiteral("vert")), u"card_04_short_video");
    // Codes match by exact case, and an empty code gives no name.
    EXPECT_FALSE(NVAppTile::name(QStringLiteral("YT")));
    EXPECT_FALSE(NVAppTile::name(QString()));
}

} // namespace
} // namespace nv
