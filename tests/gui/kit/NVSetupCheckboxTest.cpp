// The setup check box: drawn by the product or by the platform, it toggles
// by click (anywhere on its label when drawn) and by Space alike, and shows
// the kit's ring when Tab reaches it.
#include "gui/kit/NVSetupCheckbox.h"

#include "support/LayoutFaults.h"
#include "support/Screens.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVSetupCheckboxTest, BothLooksToggleByClickAndKeyAndShowTheRing)
{
    QWidget window;
    auto* drawn = new NVSetupCheckbox(QStringLiteral("Eject the disk image afterwards"), true, &window);
    auto* platform = new NVSetupCheckbox(QStringLiteral("Eject the disk image afterwards"), false, &window);
    // Room round both for their rings.
    drawn->adjustSize();
    drawn->move(8, 8);
    platform->adjustSize();
    platform->move(8, 44);
    window.resize(360, 80);
    window.show();
    for (NVSetupCheckbox* box : {drawn, platform}) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        EXPECT_TRUE(box->isChecked()) << box->rendered();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_FALSE(box->isChecked()) << box->rendered();
    }
    const QStringList faults = test::focusFaults(&window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GE(drawn->sizeHint().width(), NVSetupCheckbox::kSymbol + NVSetupCheckbox::kSpacing + 100);
    drawn->setChecked(true);
    test::saveScreen(&window, QStringLiteral("setup-checkbox"));
}
