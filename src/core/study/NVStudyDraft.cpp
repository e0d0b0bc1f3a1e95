/*
 * Converts a study plan into editable items and back. The constructor turns times into minutes of
 * the day and day lists into sets; plan() reverses this. names() records each item's preset under
 * a key made from its slot, and the constructor takes such a map to give items their presets
 * again.
 */
#include "core/study/NVStudyDraft.h"

#include <algorithm>

namespace nv {

namespace {

int endMinutes(const QString& end)
{
    // The day's end is handled apart from minutesOf() and is 1440, one past the last minute.
    return end == u"24:00" ? 1440 : NVStudy::minutesOf(end);
}

} // namespace

NVStudyDraft::NVStudyDraft(const NVStudy::Plan& plan, const Names& names)
{
    for (const NVStudy::Slot& slot : plan.slots) {
        Item item;
        item.preset = preset(slot, names);
        item.days = QSet<int>(slot.days.begin(), slot.days.end());
        item.start = NVStudy::minutesOf(slot.start);
        item.end = endMinutes(slot.end);
        items.append(item);
    }
    // The draft has one set of flags for all items: a flag set on a single slot is on here, and
    // plan() then writes it to every slot. An empty plan keeps the initial values.
    if (!plan.slots.isEmpty()) {
        yt = std::any_of(plan.slots.begin(), plan.slots.end(), [](const NVStudy::Slot& s) { return s.yt; });
        ig = std::any_of(plan.slots.begin(), plan.slots.end(), [](const NVStudy::Slot& s) { return s.ig; });
        pack = std::any_of(plan.slots.begin(), plan.slots.end(), [](const NVStudy::Slot& s) { return s.pack; });
    }
    examOn = plan.examDay.has_value();
    examDay = plan.examDay;
}

NVStudy::Plan NVStudyDraft::plan() const
{
    NVStudy::Plan plan;
    for (const Item& item : items) {
        if (item.days.isEmpty())
            continue;
        QList<int> days(item.days.begin(), item.days.end());
        // A QSet has no fixed order; sorting keeps the plan, and the key built from its days,
        // stable.
        std::sort(days.begin(), days.end());
        // An end at midnight is the day's end.
        const QString end = NVStudy::timeOf(item.end == 0 ? 1440 : item.end);
        // A start of 1440 wraps to 0, the day's first minute.
        plan.slots.append({days, NVStudy::timeOf(item.start % 1440), end, yt, ig, pack});
    }
    // While the switch is off the draft keeps its date but the plan gets none.
    if (examOn)
        plan.examDay = examDay;
    return plan;
}

NVStudyDraft::Names NVStudyDraft::names() const
{
    Names out;
    const QList<NVStudy::Slot> slots = plan().slots;
    // Counts plan slots, not items, so the loop must skip the same items as plan(); otherwise
    // presets land on the wrong slots.
    qsizetype i = 0;
    for (const Item& item : items) {
        if (item.days.isEmpty())
            continue;
        if (item.preset != u"custom")
            out.insert(key(slots.at(i)), item.preset);
        ++i;
    }
    return out;
}

void NVStudyDraft::toggle(int day, const QUuid& of)
{
    auto it = std::find_if(items.begin(), items.end(), [&of](const Item& i) { return i.id == of; });
    if (it == items.end())
        return;
    // A toggle never removes the last remaining day, since plan() would then drop the item.
    if (!it->days.contains(day))
        it->days.insert(day);
    else if (it->days.size() >= 2)
        it->days.remove(day);
}

void NVStudyDraft::add(const NVStudyPreset& preset)
{
    if (items.size() >= kMaxItems)
        return;
    Item item;
    item.preset = preset.id;
    item.days = QSet<int>(preset.defaultSlot.days.begin(), preset.defaultSlot.days.end());
    item.start = NVStudy::minutesOf(preset.defaultSlot.start);
    item.end = NVStudy::minutesOf(preset.defaultSlot.end);
    items.append(item);
}

QString NVStudyDraft::key(const NVStudy::Slot& slot)
{
    // Days are joined without a separator: 18:00 to 20:00 on days 1, 3 and 5 gives
    // "18:00-20:00-135".
    QString days;
    for (int d : slot.days)
        days += QString::number(d);
    return slot.start + u'-' + slot.end + u'-' + days;
}

QString NVStudyDraft::preset(const NVStudy::Slot& slot, const Names& names)
{
    const auto it = names.constFind(key(slot));
    if (it != names.constEnd())
        return *it;
    // Days are ignored here, so a default slot moved to other days still finds its preset.
    for (const NVStudyPreset& p : NVStudyPreset::all())
        if (p.defaultSlot.start == slot.start && p.defaultSlot.end == slot.end)
            return p.id;
    return QStringLiteral("custom");
}

} // namespace nv
