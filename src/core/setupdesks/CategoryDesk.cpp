/*
 * Keeps the engine's category table and turns the outcome of each change into a sentence to show
 * and announce. Requests run in the background on copied values, and their callbacks update the
 * desk's state and emit changed(). A batch of levels walks through nextLevel() one request at a
 * time and publishes once at the end, while keep() and setChoice() send a single request and give
 * up if the desk is busy. A table that comes back replaces the stored one; a reply without a table
 * leaves it in place.
 */
#include "core/setupdesks/CategoryDesk.h"

#include "core/base/Async.h"
#include "core/engine/EFDay.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"

#include <algorithm>

const QString nv::CategoryDesk::kNoAnswer =
        QStringLiteral("Norvale's engine did not answer. Nothing was changed. Try again in a minute.");

namespace nv {

namespace {

// Levels outside 0 to 5 are pulled to the nearest end, so 7 reads as 5. A table with too few
// levels gives an empty name.
QString levelName(const NVSetupTable& table, qint64 level)
{
    const qint64 n = std::clamp<qint64>(level, 0, 5);
    return n < table.levels.size() ? table.levels.at(n).name : QString();
}

// These codes mean the engine does not know the rules operation at all, unlike a failure that may
// pass.
bool outdatedForRules(const QString& code)
{
    return code == u"engine_outdated" || code == u"unknown_operation" || code == u"unknown_op";
}

} // namespace

CategoryDesk::Backend CategoryDesk::liveBackend()
{
    // The announcer stays unset here; until setAnnouncer() provides one, announce() does nothing.
    Backend b;
    b.engineVersion = Engine::gateVersion;
    b.categories = Engine::categories;
    b.setLevel = Engine::setCategoryLevel;
    b.setChoice = Engine::setCategoryChoice;
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    return b;
}

CategoryDesk::CategoryDesk(Backend backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
}

CategoryDesk& CategoryDesk::shared()
{
    static CategoryDesk* desk = new CategoryDesk(liveBackend());
    return *desk;
}

QString CategoryDesk::refusalSentence(const Engine::CategoryRefusal& refusal)
{
    // An engine too old for the change did answer: it needs an update, not a retry.
    if (refusal.code == u"engine_outdated")
        return nv::tr(QStringLiteral("mac.acct.err.engineCantYet"));
    if (refusal.code == u"engine_unreachable" || !refusal.message)
        return kNoAnswer;
    return *refusal.message;
}

void CategoryDesk::announce(const QString& text) const
{
    if (!text.isEmpty() && m_backend.announce)
        m_backend.announce(text);
}

// Emits nothing itself, so callers signal once the rest of their state is set.
void CategoryDesk::publish(const std::optional<NVCategoryList>& list)
{
    if (list)
        m_list = list;
}

void CategoryDesk::clearKeepStatus()
{
    m_keepStatus.clear();
    Q_EMIT changed();
}

void CategoryDesk::refresh()
{
    // A refresh asked for while one is running is dropped, not queued.
    if (m_backend.engineVersion() < Engine::kFirstRulesVersion || m_refreshing)
        return;
    m_refreshing = true;
    inBackground(this, m_backend.categories, [this](const Engine::CategoriesResult& result) {
        m_refreshing = false;
        if (result.ok()) {
            // An unchanged table sends no signal, which spares listeners a needless update.
            if (m_list == result.value())
                return;
            m_list = result.value();
        } else if (outdatedForRules(result.error().code)) {
            // An engine without rules has no table to show, so the old one goes. After other
            // failures the last known table stays, without a signal.
            m_list.reset();
        } else {
            return;
        }
        Q_EMIT changed();
    });
}

void CategoryDesk::setLevels(const QList<Change>& changes, const NVSetupTable& table, std::function<void()> then)
{
    // An empty batch runs its completion before this method returns and leaves the last status
    // sentence alone.
    if (changes.isEmpty()) {
        if (then)
            then();
        return;
    }
    m_busy = true;
    m_levelStatus.reset();
    Q_EMIT changed();
    nextLevel(changes, table, {}, std::nullopt, std::move(then));
}

// Each call sends the first change and passes the remaining ones on from the callback, together
// with the sentences and the latest table. For changes A and B it runs with A and B, then with B,
// then with nothing, and that last call finishes the batch.
void CategoryDesk::nextLevel(QList<Change> rest, NVSetupTable table, QStringList sentences,
                             std::optional<NVCategoryList> lastList, std::function<void()> then)
{
    if (rest.isEmpty()) {
        // The state is complete before the signal and the completion run, so both see the new
        // table, the joined sentences and a desk that is no longer busy.
        m_busy = false;
        publish(lastList);
        m_levelStatus = sentences.join(u' ');
        Q_EMIT changed();
        announce(*m_levelStatus);
        if (then)
            then();
        return;
    }
    const Change change = rest.takeFirst();
    inBackground(
        this, [set = m_backend.setLevel, change] { return set(change.first.id, change.second); },
        [=, this](const Engine::CategoryResult& result) mutable {
            if (result.ok()) {
                // A reply without a table must not erase the one an earlier change in the batch
                // returned.
                if (result.value().list)
                    lastList = result.value().list;
                sentences << levelSentence(change, result.value(), table);
            } else {
                // A refusal adds its sentence and the batch goes on, so one failed change does not
                // hold back the others.
                sentences << refusalSentence(result.error());
            }
            nextLevel(std::move(rest), std::move(table), std::move(sentences), std::move(lastList), std::move(then));
        });
}

// Compares the requested level with the one held when the change was asked for. Going from 1 to 4
// is stricter and reads as in force now. Going from 4 to 1 is looser and reads as coming later,
// with a day when the returned table holds that pending move.
QString CategoryDesk::levelSentence(const Change& change, const Engine::CategoryReply& reply,
                                    const NVSetupTable& table) const
{
    const NVCategoryStatus& status = change.first;
    const qint64 oldLevel = status.level;
    const qint64 newLevel = change.second;
    if (newLevel > oldLevel)
        return nv::tr(QStringLiteral("mac.cat.nowAt"), status.name, levelName(table, newLevel));
    if (newLevel == oldLevel)
        return nv::tr(QStringLiteral("mac.cat.stays"), status.name, levelName(table, oldLevel));
    const auto item = reply.list ? reply.list->item(status.id) : std::nullopt;
    // The pending level must match the requested one, or the sentence would give the day of a
    // different move.
    if (item && item->pending && item->pending->level == newLevel)
        return nv::tr(QStringLiteral("mac.cat.movesOn"), status.name, levelName(table, newLevel),
                      EFDay::dayOnly(item->pending->at, m_backend.now()), levelName(table, oldLevel));
    return nv::tr(QStringLiteral("mac.cat.movesLater"), status.name, levelName(table, newLevel),
                  levelName(table, oldLevel));
}

void CategoryDesk::keep(const NVCategoryStatus& status, const NVSetupTable& table)
{
    if (m_busy)
        return;
    m_busy = true;
    Q_EMIT changed();
    // Sends the category's present value back: as a choice if it can be read as one, otherwise as
    // its level.
    const auto choice = NVCategoryChoice::of(status.currentValue());
    auto work = [b = m_backend, status, choice] {
        return choice ? b.setChoice(status.id, *choice) : b.setLevel(status.id, status.level);
    };
    inBackground(this, work, [this, status, table](const Engine::CategoryResult& result) {
        m_busy = false;
        QString sentence;
        if (result.ok()) {
            publish(result.value().list);
            sentence = nv::tr(QStringLiteral("mac.cat.stays"), status.name, levelName(table, status.level));
        } else {
            sentence = refusalSentence(result.error());
        }
        m_keepStatus.insert(status.id, sentence);
        Q_EMIT changed();
        announce(sentence);
    });
}

void CategoryDesk::setChoice(const NVCategoryStatus& status, const NVCategoryChoice& choice)
{
    // Picking the choice already in force sends nothing and keeps the earlier sentence.
    if (m_busy || NVCategoryChoice::of(status.currentValue()) == choice)
        return;
    m_busy = true;
    Q_EMIT changed();
    inBackground(
        this, [set = m_backend.setChoice, id = status.id, choice] { return set(id, choice); },
        [this, status, choice](const Engine::CategoryResult& result) {
            m_busy = false;
            // Stays empty when the choice is accepted without waiting. It is still stored, which
            // clears an older sentence for this category, and announce() skips it.
            QString sentence;
            if (!result.ok()) {
                sentence = refusalSentence(result.error());
            } else {
                publish(result.value().list);
                const auto item = result.value().list ? result.value().list->item(status.id) : std::nullopt;
                // Just a pending value equal to the new choice counts as waiting; another pending
                // change gives no sentence.
                const bool waits = item && item->pending && item->pending->value
                    && NVCategoryChoice::of(*item->pending->value) == choice;
                if (waits) {
                    const QString language = QuobiLocale::current();
                    sentence = QuobiLocale::text(
                        QStringLiteral("limits2.waits"),
                        {QuobiStrings::Arg::text(choice.title(language)),
                         QuobiStrings::Arg::text(EFDay::dayOnly(item->pending->at, m_backend.now()))},
                        language);
                }
            }
            m_choiceStatus.insert(status.id, sentence);
            Q_EMIT changed();
            announce(sentence);
        });
}

} // namespace nv
