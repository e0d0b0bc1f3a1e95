#include "gui/settings/BeforeYouGoSheet.h"

#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVAppearance.h"
#include "gui/kit/NVButton.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

// With the shield on the wait's fact wraps; at every text size each fact
// is drawn at its full wrapped height and inside the sheet.
TEST(BeforeYouGoSheetTest, EveryFactIsWholeAtTheDefaultAndTheLargestTextSize)
{
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    for (const DynamicTypeSize size : {DynamicTypeSize::large, nvChoices().last()}) {
        NVAppearance::shared().setTextSize(size);
        BeforeYouGoSheet sheet(40, true, true, {}, {}, {});
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        QCoreApplication::processEvents();
        ASSERT_FALSE(sheet.factLabels().isEmpty());
        bool wraps = false;
        for (QLabel* fact : sheet.factLabels()) {
            const int whole = fact->heightForWidth(fact->width());
            EXPECT_GE(fact->height(), whole) << fact->text().toStdString();
            EXPECT_GT(fact->width(), 100);
            wraps |= whole > fact->fontMetrics().height() * 3 / 2;
            const QRect inBody(fact->mapTo(sheet.bodyPart(), QPoint(0, 0)), fact->size());
            EXPECT_TRUE(sheet.bodyPart()->rect().contains(inBody)) << fact->text().toStdString();
        }
        EXPECT_TRUE(wraps) << "a fact of the shielded removal wraps";
        for (NVButton* b : {sheet.lighterButton(), sheet.keepButton(), sheet.startWaitButton()})
            EXPECT_GE(b->height(), b->heightForWidth(b->width()));
    }
    NVAppearance::shared().setTextSize(before);
}
