/*
 * Keeps the session's goals and their end in memory and writes both to the preferences as one
 * object after every change. The constructor loads them, start() replaces them, setDone() changes
 * one and finish() counts and clears them. Those three all end in save(), which also emits
 * changed(), so listeners hear of a change only after it is stored.
 */
#include "core/focus/NVFocusGoals.h"

#include "core/base/JSONRead.h"
#include "core/base/Prefs.h"
#include "core/kit/V3Language.h"
#include "core/kit/V3Words.h"

#include <QJsonArray>

const QString nv::NVFocusGoals::kKey = QStringLiteral("nv.focus.goals");

namespace nv {

NVFocusGoals& NVFocusGoals::shared()
{
    static NVFocusGoals* instance = new NVFocusGoals();
    return *instance;
}

NVFocusGoals::NVFocusGoals(QObject* parent)
    : QObject(parent)
{
    const QJsonObject saved = Prefs::shared().dict(kKey).value_or(QJsonObject());
    for (const QJsonValue& v : saved.value(QStringLiteral("goals")).toArray()) {
        const auto text = JSONRead::string(v.toObject().value(QStringLiteral("text")));
        // Entries without text are skipped, and the limits are applied again, so a longer saved
        // list or line is cut on load.
        if (text && m_goals.size() < kMaxGoals)
            m_goals.append({text->left(kMaxLength),
                            JSONRead::bool_(v.toObject().value(QStringLiteral("done"))).value_or(false)});
    }
    // An end without goals is ignored, the same rule start() keeps.
    if (!m_goals.isEmpty())
        m_until = JSONRead::date(saved.value(QStringLiteral("until")));
}

void NVFocusGoals::save()
{
    QJsonArray goals;
    for (const NVFocusGoal& g : m_goals)
        goals.append(QJsonObject{{QStringLiteral("text"), g.text}, {QStringLiteral("done"), g.done}});
    QJsonObject o{{QStringLiteral("goals"), goals}};
    // Stored in UTC as ISO text with whole seconds, so an end read back after a restart can be a
    // fraction of a second earlier.
    if (m_until)
        o.insert(QStringLiteral("until"), m_until->toUTC().toString(Qt::ISODate));
    Prefs::shared().setDict(kKey, o);
    Q_EMIT changed();
}

void NVFocusGoals::start(const QStringList& lines, const std::optional<QDateTime>& until)
{
    m_goals.clear();
    for (const QString& line : lines) {
        // simplified() also joins inner runs of white space, and the cut to kMaxLength comes after
        // it. Blank lines take no place: "", "a", "b", "c", "d" keeps a, b and c.
        const QString text = line.simplified().left(kMaxLength);
        if (!text.isEmpty() && m_goals.size() < kMaxGoals)
            m_goals.append({text, false});
    }
    m_until = m_goals.isEmpty() ? std::nullopt : until;
    save();
}

void NVFocusGoals::setDone(int index, bool done)
{
    // An index out of range or an unchanged mark returns early, without a write or a signal.
    if (index < 0 || index >= m_goals.size() || m_goals[index].done == done)
        return;
    m_goals[index].done = done;
    save();
}

std::optional<NVFocusGoals::Celebration> NVFocusGoals::finish()
{
    // Counted before the list is cleared: two of three goals done gives 2 and 3 for the text.
    qsizetype done = 0;
    for (const NVFocusGoal& g : m_goals)
        done += g.done ? 1 : 0;
    const qsizetype all = m_goals.size();
    m_goals.clear();
    m_until.reset();
    // Runs even when no goal was done, and listeners see the empty list before the caller gets the
    // celebration.
    save();
    if (done == 0)
        return std::nullopt;
    const V3Words w{V3Language::resolveNow()};
    using Arg = QuobiStrings::Arg;
    return Celebration{w.t(QStringLiteral("focus.goals.doneLead")),
                       w.t(QStringLiteral("focus.goals.done"),
                           {Arg::text(QString::number(done)), Arg::text(QString::number(all))})};
}

} // namespace nv
