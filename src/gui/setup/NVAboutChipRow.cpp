/*
 * Makes one chip per choice and turns a click into a call of choose with that chip's position;
 * setChosen() then marks at most one chip.
 */
#include "gui/setup/NVAboutChipRow.h"

#include "gui/kit/NVFlowLayout.h"
#include "gui/setup/NVAboutChip.h"

namespace nv {

NVAboutChipRow::NVAboutChipRow(const QString& label, const QList<Choice>& choices, std::optional<qsizetype> chosen,
                               std::function<void(qsizetype)> choose, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(label);
    auto* flow = new NVFlowLayout(kSpacing, kSpacing, this);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        auto* chip = new NVAboutChip(choices[i].title, choices[i].spoken, kMinChipWidth, this);
        // The position is captured by value, and m_chips keeps the order of choices, so it means
        // the same in both. An empty choose is allowed.
        connect(chip, &QAbstractButton::clicked, this, [choose, i] {
            if (choose)
                choose(i);
        });
        flow->addWidget(chip);
        m_chips << chip;
    }
    setChosen(chosen);
}

void NVAboutChipRow::setChosen(std::optional<qsizetype> chosen)
{
    // With no value, or one outside the list, no chip is chosen.
    for (qsizetype i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setChosen(chosen && *chosen == i);
}

} // namespace nv
