/*
 * Builds the editor of one weekly window and keeps its widgets in step with an item. Edits go
 * outward: a chip, picker or button calls its function in Actions and leaves m_item alone, and the
 * new state comes back through refresh(). The constructor makes the widgets once and calls
 * refresh() last, because refresh() needs the seven chips and both fields to exist. Times are
 * minutes from midnight, with 1440 as the end of the day.
 */
#include "gui/study/ScheduleCard.h"

#include "core/l10n/QuobiLocale.h"
#include "core/study/NVStudyPlan.h"
#include "core/study/NVStudyStatusLine.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/study/StudyCards.h"
#include "gui/kit/NVStack.h"
#include "gui/study/ScheduleDayChip.h"

namespace nv {

namespace {

// Reads the language at the time of the call. The constructor sets the card's title, labels and
// day names, and refresh() does not read them again, so new words need a new card.
QString cardText(const QString& key)
{
    return QuobiLocale::text(key, {}, QuobiLocale::current());
}

// The minutes are the value and the clock time is the wording, so a pick hands the minutes back as
// a number.
QList<NVChoice> timeChoices(const QList<int>& minutes)
{
    QList<NVChoice> out;
    for (int m : minutes)
        out.append({m, NVStudy::timeOf(m)});
    return out;
}

} // namespace

// Built on the first call and shared by all cards: 48 values from 0 to 1410.
const QList<int>& ScheduleCard::startChoices()
{
    static const QList<int> list = [] {
        QList<int> l;
        for (int m = 0; m < 1440; m += 30)
            l << m;
        return l;
    }();
    return list;
}

// One step later than the starts, 30 to 1440, so a window can end at midnight but not at 0.
const QList<int>& ScheduleCard::endChoices()
{
    static const QList<int> list = [] {
        QList<int> l;
        for (int m = 30; m <= 1440; m += 30)
            l << m;
        return l;
    }();
    return list;
}

// Keeping 555 (09:15) puts it between 540 and 570. A time already on the grid returns the list
// unchanged, without a duplicate.
QList<int> ScheduleCard::choices(const QList<int>& list, int keeping)
{
    if (list.contains(keeping))
        return list;
    QList<int> out = list;
    out.append(keeping);
    std::sort(out.begin(), out.end());
    return out;
}

// QLocale counts Monday as 1 and Sunday as 7, so day d is found at index d - 1.
QStringList ScheduleCard::dayNames(const QString& language)
{
    const QLocale locale = NVStudyStatusLine::formattingLocale(language);
    QStringList names;
    for (int d = 1; d <= 7; ++d)
        names << NVStudyStatusLine::latinDigits(locale.dayName(d, QLocale::ShortFormat));
    return names;
}

QString ScheduleCard::title() const
{
    if (const auto preset = NVStudyPreset::of(m_item.preset))
        return cardText(preset->titleKey);
    return cardText(QStringLiteral("sched2.custom"));
}

ScheduleCard::ScheduleCard(const NVStudyDraft::Item& item, Actions actions, QWidget* parent)
    : QWidget(parent), m_item(item), m_actions(std::move(actions))
{
    // A preset that is not known gets the "custom" object name, just as title() gives it the
    // custom title.
    const bool known = NVStudyPreset::of(item.preset).has_value();
    setObjectName(QStringLiteral("nv.sched.card.") + (known ? item.preset : QStringLiteral("custom")));
    auto* outer = nvVStack(0, {}, this);
    m_section = StudyCards::section(title(), true, this);
    outer->addWidget(m_section);

    auto* body = new QWidget(m_section);
    auto* column = nvVStack(12, {0, 12, 0, 12}, body);
    auto* days = nvHStack(4);
    const QStringList names = dayNames(QuobiLocale::current());
    for (int d = 1; d <= 7; ++d) {
        auto* chip = new ScheduleDayChip(names.value(d - 1), body);
        chip->setObjectName(QStringLiteral("nv.sched.day.%1").arg(d));
        // The day is captured by value, so each chip reports its own number.
        connect(chip, &QAbstractButton::clicked, this, [this, d] {
            if (m_actions.onDay)
                m_actions.onDay(d);
        });
        // Appending in day order puts day d at index d - 1, which refresh() and chip() rely on.
        m_chips << chip;
        nvAdd(days, chip, Qt::AlignVCenter);
    }
    days->addStretch(1);
    column->addLayout(days);

    auto* times = nvHStack(16);
    m_start = new NVMenuField(cardText(QStringLiteral("sched2.from")), {}, body);
    m_start->setObjectName(QStringLiteral("nv.sched.start"));
    m_end = new NVMenuField(cardText(QStringLiteral("sched2.to")), {}, body);
    m_end->setObjectName(QStringLiteral("nv.sched.end"));
    for (NVMenuField* field : {m_start, m_end})
        field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_start, &NVMenuField::picked, this, [this](const QVariant& v) {
        if (m_actions.onStart)
            m_actions.onStart(v.toInt());
    });
    connect(m_end, &NVMenuField::picked, this, [this](const QVariant& v) {
        if (m_actions.onEnd)
            m_actions.onEnd(v.toInt());
    });
    nvAdd(times, m_start, Qt::AlignVCenter);
    nvAdd(times, m_end, Qt::AlignVCenter);
    times->addStretch(1);
    m_remove = new NVButton(cardText(QStringLiteral("common.remove")),
                            {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false}, body);
    m_remove->setObjectName(QStringLiteral("nv.sched.remove"));
    connect(m_remove, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onRemove)
            m_actions.onRemove();
    });
    nvAdd(times, m_remove, Qt::AlignVCenter);
    column->addLayout(times);
    m_section->addRow(body);
    refresh(item);
}

void ScheduleCard::refresh(const NVStudyDraft::Item& item)
{
    m_item = item;
    for (int d = 1; d <= 7; ++d)
        m_chips[d - 1]->setSelected(item.days.contains(d));
    // Options go in before the selection, since a time off the grid is found just in this new
    // list. The list starts from the plain grid again, so an earlier odd time drops out.
    m_start->setOptions(timeChoices(choices(startChoices(), item.start)));
    m_start->setSelection(item.start);
    m_end->setOptions(timeChoices(choices(endChoices(), item.end)));
    m_end->setSelection(item.end);
}

} // namespace nv
