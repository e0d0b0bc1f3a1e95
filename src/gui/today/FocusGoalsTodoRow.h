// The Today page's to-do row while a Deep Focus session with goals runs:
// the session's goals, each ticked off here as it is done. It follows the
// goals' store and draws its rows again only when a goal's words change.
#pragma once

#include <QList>
#include <QWidget>

namespace nv {

class NVFocusGoals;
class NVSetupCheckbox;

class FocusGoalsTodoRow : public QWidget {
    Q_OBJECT
public:
    explicit FocusGoalsTodoRow(NVFocusGoals& goals, QWidget* parent = nullptr);

    QList<NVSetupCheckbox*> boxes() const { return m_boxes; }

private:
    void follow();

    NVFocusGoals& m_goals;
    QStringList m_drawn;
    QList<NVSetupCheckbox*> m_boxes;
};

} // namespace nv
