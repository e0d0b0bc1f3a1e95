/*
 * Mirrors the goal store as a column of checkboxes. A tick goes from a box to setDone() in the
 * store, and a change in the store comes back through follow(), which sets the ticks and builds
 * new boxes only if the words differ.
 */
#include "gui/today/FocusGoalsTodoRow.h"

#include "core/focus/NVFocusGoals.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVSetupCheckbox.h"
#include "gui/kit/NVStack.h"
#include "gui/today/TodayText.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nv {

FocusGoalsTodoRow::FocusGoalsTodoRow(NVFocusGoals& goals, QWidget* parent)
    : QWidget(parent), m_goals(goals)
{
    setObjectName(QStringLiteral("focus-goals"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = nvVStack(8, {0, 4, 0, 4}, this);
    QLabel* title = TodayText::label(NV::Typography::headline, NVRoleKey::text, true, this);
    title->setText(nv::tr(QStringLiteral("today.goals.title")));
    TodayText::markHeader(title);
    column->addWidget(title);
    connect(&m_goals, &NVFocusGoals::changed, this, &FocusGoalsTodoRow::follow);
    follow();
}

void FocusGoalsTodoRow::follow()
{
    QStringList words;
    for (const NVFocusGoal& g : m_goals.goals())
        words << g.text;
    // Compared as one ordered list: a goal added, removed, moved or reworded replaces all the
    // boxes, because each box is tied to its goal by index alone.
    if (words != m_drawn) {
        m_drawn = words;
        // Deletion is deferred because follow() can run inside a box's own toggled signal, by way
        // of setDone() and the store's change signal.
        for (NVSetupCheckbox* box : std::as_const(m_boxes))
            box->deleteLater();
        m_boxes.clear();
        for (int i = 0; i < words.size(); ++i) {
            auto* box = new NVSetupCheckbox(words[i], true, this);
            box->setObjectName(QStringLiteral("nv.today.goal.") + QString::number(i));
            connect(box, &QAbstractButton::toggled, this, [this, i](bool done) { m_goals.setDone(i, done); });
            layout()->addWidget(box);
            m_boxes << box;
        }
    }
    // Ticks follow the store without sending a change back.
    for (int i = 0; i < m_boxes.size() && i < m_goals.goals().size(); ++i) {
        const QSignalBlocker quiet(m_boxes[i]);
        m_boxes[i]->setChecked(m_goals.goals()[i].done);
    }
}

} // namespace nv
