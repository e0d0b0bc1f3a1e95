// The one store of the engine's live category rules. It reads the table, sends
// category changes one at a time, and publishes the table each change returns
// together with a short sentence about the outcome (one for a batch of level
// changes, one per category after a keep or a free-time choice), which it also
// announces. GUI thread only; the engine requests run on the thread pool.
//
// Answers are applied as they arrive, a sign-out or not: a batch always ends
// and runs its completion, so what the person saved is stored.
#pragma once

#include "core/setup/NVCategoryChoice.h"
#include "core/setup/NVCategoryList.h"
#include "core/setup/NVSetupTable.h"
#include "core/setupdesks/EngineRules.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>

#include <functional>
#include <optional>

namespace nv {

class CategoryDesk : public QObject {
    Q_OBJECT
public:
    struct Backend {
        std::function<qint64()> engineVersion;
        std::function<Engine::CategoriesResult()> categories;
        std::function<Engine::CategoryResult(const QString&, qint64)> setLevel;
        std::function<Engine::CategoryResult(const QString&, const NVCategoryChoice&)> setChoice;
        std::function<void(const QString&)> announce; // polite; none says nothing
        std::function<QDateTime()> now;
    };
    static Backend liveBackend();

    using Change = QPair<NVCategoryStatus, qint64>;

    static const QString kNoAnswer;

    explicit CategoryDesk(Backend backend, QObject* parent = nullptr);
    static CategoryDesk& shared();
    // The view layer hands in the polite announcement.
    void setAnnouncer(std::function<void(const QString&)> announce) { m_backend.announce = std::move(announce); }

    const std::optional<NVCategoryList>& list() const { return m_list; }
    bool busy() const { return m_busy; }
    bool refreshing() const { return m_refreshing; }
    const std::optional<QString>& levelStatus() const { return m_levelStatus; }
    const QMap<QString, QString>& keepStatus() const { return m_keepStatus; }
    const QMap<QString, QString>& choiceStatus() const { return m_choiceStatus; }
    // The setup answers sheet empties the keep sentences when it saves.
    void clearKeepStatus();

    void refresh();
    void setLevels(const QList<Change>& changes, const NVSetupTable& table, std::function<void()> then);
    void keep(const NVCategoryStatus& status, const NVSetupTable& table);
    void setChoice(const NVCategoryStatus& status, const NVCategoryChoice& choice);

    // The sentence of a refusal: an update for an outdated engine, else the
    // engine's message, else the default one.
    static QString refusalSentence(const Engine::CategoryRefusal& refusal);

Q_SIGNALS:
    void changed();

private:
    void nextLevel(QList<Change> rest, NVSetupTable table, QStringList sentences,
                   std::optional<NVCategoryList> lastList, std::function<void()> then);
    QString levelSentence(const Change& change, const Engine::CategoryReply& reply, const NVSetupTable& table) const;
    void publish(const std::optional<NVCategoryList>& list);
    void announce(const QString& text) const;

    Backend m_backend;
    std::optional<NVCategoryList> m_list;
    bool m_busy = false;
    bool m_refreshing = false;
    std::optional<QString> m_levelStatus;
    QMap<QString, QString> m_keepStatus;
    QMap<QString, QString> m_choiceStatus;
};

} // namespace nv
