/*
 * Compares a list of returned spends with the identifiers stored in the preferences and passes the
 * new, recent ones to m_say. The stored set is read again at each call, so the desk holds no list
 * of its own in memory.
 */
#include "core/notify/SpendReturnDesk.h"

#include "core/kit/NVToastCenter.h"
#include "core/money/NVSpendReturnCopy.h"
#include "core/notify/Notifier.h"
#include "core/wallet/MoneyStore.h"

#include <QJsonArray>

const QString nv::SpendReturnDesk::kSeenKey = QStringLiteral("nv.spendReturns.seen");

namespace nv {

// An empty `say` is replaced by tell(), so m_say can be called without a check.
SpendReturnDesk::SpendReturnDesk(Prefs& prefs, Say say)
    : m_prefs(prefs)
    , m_say(say ? std::move(say) : Say(tell))
{
}

SpendReturnDesk& SpendReturnDesk::shared()
{
    static SpendReturnDesk desk(Prefs::shared());
    return desk;
}

QSet<QString> SpendReturnDesk::seen() const
{
    QSet<QString> out;
    // Entries that are not strings are skipped, and a missing list counts as empty.
    for (const QJsonValue& v : m_prefs.list(kSeenKey).value_or(QJsonArray()))
        if (v.isString())
            out.insert(v.toString());
    return out;
}

QList<NVSpendReturn> SpendReturnDesk::observe(const QList<NVSpendReturn>& list, const QDateTime& now)
{
    const QSet<QString> stored = seen();
    QSet<QString> known = stored;
    QSet<QString> listed;
    QList<NVSpendReturn> fresh;
    for (const NVSpendReturn& spend : list) {
        const QString key = spend.id();
        listed.insert(key);
        if (known.contains(key))
            continue;
        // Added at once, so a second entry with the same id in this list is skipped. A spend
        // without a time, or exactly 86400 seconds old, is still told.
        known.insert(key);
        // A return over a day old is remembered without a word.
        if (!spend.at || spend.at->secsTo(now) <= kTellWithinSeconds)
            fresh.append(spend);
    }
    if (fresh.isEmpty() && known == stored)
        return {};

    // Past the cap, forget keys the list no longer holds, oldest in text order
    // first; a key still listed would otherwise come back as new next time.
    QStringList sorted(known.begin(), known.end());
    sorted.sort();
    // The index stays put after a removal, since the next key slides into its place. With 203
    // keys, the first 3 unlisted ones go; if all are listed, the list stays above the cap.
    for (qsizetype i = 0; i < sorted.size() && sorted.size() > kKeep;) {
        if (listed.contains(sorted[i]))
            ++i;
        else
            sorted.removeAt(i);
    }
    // Saved before telling, so a call back into observe() from m_say finds these keys already
    // known.
    m_prefs.setList(kSeenKey, QJsonArray::fromStringList(sorted));

    for (const NVSpendReturn& spend : std::as_const(fresh))
        m_say(spend);
    return fresh;
}

void SpendReturnDesk::tell(const NVSpendReturn& spend)
{
    const QString title = NVSpendReturnCopy::title(spend);
    const QString body = NVSpendReturnCopy::body(spend);
    Notifier::shared().postNotice(QStringLiteral("spend-return-") + spend.id(), title, body);
    NVToast toast;
    toast.glyph = NVStateGlyphKind::paid;
    toast.lead = title + u'.';
    toast.text = body;
    toast.money = true;
    NVToastCenter::shared().show(toast);
    MoneyStore::shared().load(true);
}

} // namespace nv
