/*
 * Checks that the chooser shows its sample texts in four widget frames, that an add button hands
 * its size to the callback, and that a Hindi chooser has another title.
 */
#include "widgetext/WidgetChooser.h"

#include "gui/widgets/NVWidgetFrame.h"
#include "support/VisibleTexts.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(WidgetChooserTest, TheSampleFillsTheChooserAndAddPlacesTheSize)
{
    QList<NVWidgetFamily> added;
    WidgetChooser chooser("en", [&](NVWidgetFamily f) { added << f; });
    chooser.show();
    QTest::qWait(10);
    const QStringList shown = test::visibleTexts(&chooser);
    EXPECT_TRUE(shown.contains("How you're doing"));
    EXPECT_TRUE(shown.contains("Days on track, time won back and your best day."));
    EXPECT_TRUE(shown.contains("12-day streak"));
    EXPECT_EQ(chooser.findChildren<NVWidgetFrame*>().size(), 4);
    auto* add = chooser.findChild<QAbstractButton*>("add-medium");
    ASSERT_TRUE(add);
    EXPECT_EQ(add->accessibleName(), "Add the medium widget");
    EXPECT_EQ(chooser.findChild<QAbstractButton*>("add-extra-large")->accessibleName(), "Add the extra large widget");
    add->click();
    // Comparing the whole list also proves that one click makes one call.
    EXPECT_EQ(added, QList<NVWidgetFamily>{NVWidgetFamily::medium});
    // No button is clicked here, so an empty callback will do.
    WidgetChooser hindi("hi", {});
    EXPECT_NE(hindi.windowTitle(), "How you're doing");
}
