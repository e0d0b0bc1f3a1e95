#include "gui/shell/AppActivation.h"

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace nv;

// The window list has no order, and which comes first changes with where the
// windows lie in memory: each case is made afresh several times over.
TEST(AppActivationTest, TheWindowBroughtForwardIsTheSheetOverTheWindowElseTheWindow)
{
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        auto main = std::make_unique<QWidget>();
        main->setWindowTitle(QStringLiteral("Norvale"));
        main->show();
        // An alert of its own beside the window, standing over nothing.
        auto alert = std::make_unique<QDialog>();
        alert->show();
        EXPECT_EQ(AppActivation::frontCandidate(), main.get());

        auto sheet = std::make_unique<QDialog>(main.get());
        sheet->setWindowModality(Qt::WindowModal);
        sheet->show();
        EXPECT_EQ(AppActivation::frontCandidate(), sheet.get());

        sheet->hide();
        main->hide();
        EXPECT_EQ(AppActivation::frontCandidate(), alert.get()) << "a shown dialog before a hidden window";
        alert->hide();
        EXPECT_EQ(AppActivation::frontCandidate(), main.get()) << "a hidden window before a hidden dialog";
    }
}
