/*
 * Checks how the user's look settings travel between a JSON preferences file and the object that
 * serves them. Each test that touches storage builds its own Prefs in a temporary directory and an
 * NVAppearance on top, so nothing carries over between tests. Values go in through Prefs and are
 * read back through a new object, or go in through the setters and are looked up under their raw
 * keys.
 */
#include "core/base/Prefs.h"
#include "gui/design/NVAppearance.h"
#include "support/TempDir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace nv;
using Mode = NVAppearance::Mode;
using MenuBarStyle = NVAppearance::MenuBarStyle;

TEST(NVAppearanceTest, AFirstRunReadsDefaultsAndWritesNothing)
{
    // Reading a default must not store it: the key list is still empty after all three getters
    // have run.
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    NVAppearance a(prefs);
    EXPECT_EQ(a.mode(), Mode::system);
    EXPECT_EQ(a.textSize(), DynamicTypeSize::large);
    EXPECT_EQ(a.menuBarStyle(), MenuBarStyle::rule);
    EXPECT_TRUE(prefs.keys().isEmpty());
}

TEST(NVAppearanceTest, StoredValuesAndWhatTheyRead)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    struct ModeCase {
        const char* stored;
        Mode mode;
    } modes[] = {{"dark", Mode::dark}, {"light", Mode::light}, {"system", Mode::system},
                 {"Dark", Mode::system}, {"LIGHT", Mode::system}, {"", Mode::system}};
    // Matching is exact and case-sensitive: "Dark" and the empty string both read as system. A new
    // object per case keeps the result free of state from the case before.
    for (const ModeCase& c : modes) {
        prefs.setText("nv.appearance", c.stored);
        EXPECT_EQ(NVAppearance(prefs).mode(), c.mode) << c.stored;
    }

    struct SizeCase {
        qint64 index;
        DynamicTypeSize size;
    } sizes[] = {{0, DynamicTypeSize::small}, {10, DynamicTypeSize::accessibility5}, {11, DynamicTypeSize::large},
                 {-1, DynamicTypeSize::large}, {3, DynamicTypeSize::xLarge}};
    // The index counts from small at 0 to accessibility5 at 10, so 11 and -1 are out of range and
    // read as large.
    for (const SizeCase& c : sizes) {
        prefs.setInt("nv.textSize", c.index);
        EXPECT_EQ(NVAppearance(prefs).textSize(), c.size) << c.index;
    }
    // The stored type matters as well as the value: index 3 would be xLarge, but neither the text
    // "3" nor the double 3.0 is converted, and both give large.
    prefs.setText("nv.textSize", "3");
    EXPECT_EQ(NVAppearance(prefs).textSize(), DynamicTypeSize::large);
    prefs.setDouble("nv.textSize", 3.0);
    EXPECT_EQ(NVAppearance(prefs).textSize(), DynamicTypeSize::large);

    for (const char* stored : {"rule", "Mark", "anything"}) {
        prefs.setText("nv.menuBarStyle", stored);
        EXPECT_EQ(NVAppearance(prefs).menuBarStyle(), MenuBarStyle::rule) << stored;
    }
    prefs.setText("nv.menuBarStyle", "mark");
    EXPECT_EQ(NVAppearance(prefs).menuBarStyle(), MenuBarStyle::mark);
}

TEST(NVAppearanceTest, EveryAssignmentIsStoredAndTold)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    NVAppearance a(prefs);
    QSignalSpy changed(&a, &NVAppearance::changed);

    // Assigning an unchanged value still writes the key and emits changed, so listeners must put
    // up with a signal that brings no difference.
    a.setMode(Mode::system); // the value it already had
    EXPECT_EQ(prefs.text("nv.appearance"), QString("system"));
    EXPECT_EQ(changed.size(), 1);

    a.setTextSize(DynamicTypeSize::accessibility2);
    EXPECT_EQ(prefs.intValue("nv.textSize"), 7);
    a.setMenuBarStyle(MenuBarStyle::mark);
    EXPECT_EQ(prefs.text("nv.menuBarStyle"), QString("mark"));
    EXPECT_EQ(changed.size(), 3);

    // Extra small is kept for this run but stored as the default.
    a.setTextSize(DynamicTypeSize::xSmall);
    // The running object and the file now disagree: memory holds xSmall, the file holds index 2,
    // and a reopened store reads large.
    EXPECT_EQ(a.textSize(), DynamicTypeSize::xSmall);
    EXPECT_EQ(prefs.intValue("nv.textSize"), 2);
    EXPECT_EQ(NVAppearance(prefs).textSize(), DynamicTypeSize::large);
}

TEST(NVAppearanceTest, RawValues)
{
    for (Mode m : NVAppearance::allModes())
        EXPECT_EQ(NVAppearance::modeFromRaw(NVAppearance::rawValue(m)), m);
    // The raw parsers report an unknown name as nullopt; falling back to a default happens when a
    // stored value is read.
    EXPECT_EQ(NVAppearance::modeFromRaw("Light"), std::nullopt);
    EXPECT_EQ(NVAppearance::menuBarStyleFromRaw("mark"), MenuBarStyle::mark);
    EXPECT_EQ(NVAppearance::menuBarStyleFromRaw("bar"), std::nullopt);
}
