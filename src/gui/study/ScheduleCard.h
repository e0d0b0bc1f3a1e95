// The editor of one weekly study window: a titled card with seven day chips,
// start and end pickers on the half-hour grid, and a remove button. It shows
// an item of the study desk's draft and reports every edit to its owner,
// which writes the draft; refresh() shows the item again in place, so the
// keyboard focus stays where it was.
#pragma once

#include "core/study/NVStudyDraft.h"

#include <QWidget>

#include <functional>

namespace nv {

class NVButton;
class NVMenuField;
class NVSettingsSection;
class ScheduleDayChip;

class ScheduleCard : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onRemove;
        std::function<void(int day)> onDay;
        std::function<void(int minutes)> onStart;
        std::function<void(int minutes)> onEnd;
    };

    ScheduleCard(const NVStudyDraft::Item& item, Actions actions, QWidget* parent = nullptr);

    void refresh(const NVStudyDraft::Item& item);
    const NVStudyDraft::Item& item() const { return m_item; }

    // 00:00 … 23:30, and 00:30 … 24:00.
    static const QList<int>& startChoices();
    static const QList<int>& endChoices();
    // The grid, with a time off it kept at its place.
    static QList<int> choices(const QList<int>& list, int keeping);
    // Short weekday names, Monday first, in the language's formatting locale.
    static QStringList dayNames(const QString& language);

    ScheduleDayChip* chip(int day) const { return m_chips.value(day - 1); }
    NVMenuField* startField() const { return m_start; }
    NVMenuField* endField() const { return m_end; }
    NVButton* removeButton() const { return m_remove; }

private:
    QString title() const;

    NVStudyDraft::Item m_item;
    Actions m_actions;
    NVSettingsSection* m_section;
    QList<ScheduleDayChip*> m_chips;
    NVMenuField* m_start;
    NVMenuField* m_end;
    NVButton* m_remove;
};

} // namespace nv
