// The setup check box: drawn by the product or by the platform, it toggles
// by click (anywhere on its label when drawn) and by Space alike.
#include "gui/kit/NVSetupCheckbox.h"

#include "support/Screens.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVSetupCheckboxTest, BothLooksToggleByClickAndKey)
{
    QWidget window;
    auto* drawn = new NVSetupCheckbox(QStringLiteral("Eject the disk image afterwards"), true, &window);
    auto* platform = new NVSetupCheckbox(QStringLiteral("Eject the disk image afterwards"), false, &window);
    drawn->adjustSize();
    platform->move(0, 40);
    platform->adjustSize();
    window.resize(360, 80);
    window.show();
    for (NVSetupCheckbox* box : {drawn, platform}) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        EXPECT_TRUE(box->isChecked()) << box->rendered();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_FALSE(box->isChecked()) << box->rendered();
    }
    EXPECT_GE(drawn->sizeHint().width(), NVSetupCheckbox::kSymbol + NVSetupCheckbox::kSpacing + 100);
    drawn->setChecked(true);
    test::saveScreen(&window, QStringLiteral("setup-checkbox"));
}
