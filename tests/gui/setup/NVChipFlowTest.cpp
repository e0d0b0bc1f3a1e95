#include "gui/setup/NVChipFlow.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Four chips of 180 by 32 with 8 between them: 744 points in one row.
template <typename Flow>
QSize openSize()
{
    QWidget holder;
    auto* flow = new Flow(8, 8, &holder);
    for (int i = 0; i < 4; ++i) {
        auto* chip = new QWidget(&holder);
        chip->setFixedSize(180, 32);
        flow->addWidget(chip);
    }
    return flow->sizeHint();
}

} // namespace

// With no width offered the first run's chips are laid within 800 points,
// where the kit's flow keeps to 600 and wraps the same chips onto two rows.
TEST(NVChipFlowTest, WithNoWidthOfferedTheChipsTakeEightHundredPoints)
{
    EXPECT_EQ(openSize<NVChipFlow>(), QSize(744, 32));
    EXPECT_EQ(openSize<NVFlowLayout>(), QSize(556, 72));

    QWidget empty;
    EXPECT_EQ((new NVChipFlow(8, 8, &empty))->sizeHint(), QSize(0, 0));
}
