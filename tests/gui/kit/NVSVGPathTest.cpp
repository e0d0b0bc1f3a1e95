#include "gui/kit/NVSVGPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nv {
namespace {

// The path's elements in a short text: "M0,0 L10,0 C...", points rounded.
QString describe(const QPainterPath& path)
{
    QStringList parts;
    const auto num = [](double v) { return QString::number(std::round(v * 1000) / 1000 + 0.0); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString at = num(e.x) + u',' + num(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement: parts << u'M' + at; break;
        case QPainterPath::LineToElement: parts << u'L' + at; break;
        case QPainterPath::CurveToElement: parts << u'C' + at; break;
        case QPainterPath::CurveToDataElement: parts.last() += u' ' + at; break;
        }
    }
    return parts.join(u' ');
}

TEST(NVSVGPathTest, ReadsEveryCommandAndItsLenientCornersAsTheTableSays)
{
    struct Case {
        const char* data;
        const char* path;
    };
    const Case cases[] = {
        // Separators of every kind.
        {"M0,0L10,0L10,10Z", "M0,0 L10,0 L10,10 L0,0"},
        {"M 0 0 L 10 0 L 10 10 Z", "M0,0 L10,0 L10,10 L0,0"},
        {"M0\t0\nL10,0\tL10\n10 Z", "M0,0 L10,0 L10,10 L0,0"},
        // A carriage return is no separator: it stays inside its number, which then reads 0.
        {"M5\r,6", "M0,6"},
        {"M1\r2,3", "M0,3"},
        {"M0,0\r\nL10,10\r\n", "M0,0 L10,0"},
        // Number spellings.
        {"M10-5", "M10,-5"},
        {"M1e-1,2E+1", "M0.1,20"},
        {"M0.5.5", "M0.5,0.5"},
        {"M1.5E2.5", "M150,0.5"},
        {"M1.5e2.5", "M0,0"}, // one unreadable token
        {"M1e999,2", "M0,2"}, // beyond the range of a double: unreadable
        // Implicit repeats, and bare numbers as a move then lines.
        {"10 20 30 40", "M10,20 L30,40"},
        {"m10,10 5,5 5,5", "M10,10 L15,15 L20,20"},
        {"L1 2 3 4", "M0,0 L1,2 L3,4"},
        // Missing arguments read as zero; a letter at the end still runs.
        {"M10", "M10,0"},
        {"M", "M0,0"},
        {"M0,0 L5 Z", "M0,0 L5,0"},
        // Relative forms, H and V, and closing back to the subpath's start.
        {"M0,0 h 10 v 10 z l5,0", "M0,0 L10,0 L10,10 L0,0 M0,0 L5,0"},
        {"M5,5 H1 V2 h1 v1", "M5,5 L1,5 L1,2 L2,2 L2,3"},
        {"M1,1 l2,0 L4,4 m1,1 l1,1", "M1,1 L3,1 L4,4 M5,5 L6,6"},
        {"M0,0 Q5,5 10,0", "M0,0 C3.333,3.333 6.667,3.333 10,0"},
        {"M1,1 q5,5 10,0", "M1,1 C4.333,4.333 7.667,4.333 11,1"},
        {"M0,0 C1,2 3,4 5,6 c1,1 2,2 3,3", "M0,0 C1,2 3,4 5,6 C6,7 7,8 8,9"},
        // Smooth curves are no commands: their numbers are skipped.
        {"M0,0 S1,1 2,2 L5,5", "M0,0 L5,5"},
        {"M0,0 X L5,5 6,6", "M0,0"},
        // Stray tokens: a lone minus, numbers after a close.
        {"M0,0 - L3,3", "M0,0 L3,3"},
        {"M0,0 L1,1 Z 7 8 L2,2", "M0,0 L1,1 L0,0 M0,0 L2,2"},
        {"", ""},
        {"kq", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(NVSVGPath::parse(QString::fromUtf8(c.data))), QString::fromUtf8(c.path)) << c.data;
}

TEST(NVSVGPathTest, ArcsTurnTheRightWayScaleUpShortRadiiAndFallBackToLines)
{
    // Sweep set with y growing down: the half circle passes above the chord.
    const QPainterPath up = NVSVGPath::parse(QStringLiteral("M0,0 A5,5 0 0 1 10,0"));
    EXPECT_EQ(up.elementCount(), 7) << "a move and two cubic segments";
    EXPECT_NEAR(up.pointAtPercent(0.5).x(), 5, 0.05);
    EXPECT_NEAR(up.pointAtPercent(0.5).y(), -5, 0.05);
    EXPECT_EQ(up.currentPosition(), QPointF(10, 0));

    const QPainterPath down = NVSVGPath::parse(QStringLiteral("M0,0 A5,5 0 0 0 10,0"));
    EXPECT_NEAR(down.pointAtPercent(0.5).y(), 5, 0.05);

    // Radii too small for the chord still end on the end point.
    const QPainterPath scaled = NVSVGPath::parse(QStringLiteral("M0,0 A1,1 0 0 1 10,0"));
    EXPECT_NEAR(scaled.currentPosition().x(), 10, 1e-9);
    EXPECT_NEAR(scaled.currentPosition().y(), 0, 1e-9);
    EXPECT_NEAR(scaled.pointAtPercent(0.5).y(), -5, 0.05);

    // A relative arc, large and rotated, stays on its end point.
    const QPainterPath rel = NVSVGPath::parse(QStringLiteral("M2,2 a6,3 30 1 0 8,4"));
    EXPECT_NEAR(rel.currentPosition().x(), 10, 1e-9);
    EXPECT_NEAR(rel.currentPosition().y(), 6, 1e-9);

    // Degenerate and non-finite arcs are straight lines, never a fault.
    struct Line {
        const char* data;
        const char* path;
    };
    const Line lines[] = {
        {"M0,0 A0,10 0 0 1 10,0", "M0,0 L10,0"},
        {"M0,0 A10,0 0 0 1 10,0", "M0,0 L10,0"},
        {"M3,3 A5,5 0 0 1 3,3 L4,4", "M3,3 L4,4"}, // the zero-length line leaves no trace
        {"M0,0 A1e999,5 0 0 1 10,0", "M0,0 L10,0"},
        {"M0,0 A1e308,1e308 0 0 1 10,0", "M0,0 L10,0"},
        {"M0,0 A1e-320,1e-320 0 0 1 10,0", "M0,0 L10,0"},
    };
    for (const Line& l : lines)
        EXPECT_EQ(describe(NVSVGPath::parse(QString::fromUtf8(l.data))), QString::fromUtf8(l.path)) << l.data;
}

TEST(NVSVGPathTest, TheCacheParsesEachTextOnce)
{
    const QString data = QStringLiteral("M0,0 L1,2 L3,4 Z cache-test");
    const int before = NVSVGPath::cacheMisses();
    const QPainterPath& first = NVSVGPath::cached(data);
    const QPainterPath& second = NVSVGPath::cached(data);
    EXPECT_EQ(NVSVGPath::cacheMisses(), before + 1);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, NVSVGPath::parse(data));
}

} // namespace
} // namespace nv
