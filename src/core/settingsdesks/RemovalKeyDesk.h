// The master key entry of the removal section: it trims what was pasted,
// hands it to the engine off the GUI thread and turns the answer into one
// line. An answer to an entry that was closed meanwhile is dropped. After
// every answer the protection state is read again, now and a few times later,
// since the engine may apply a key after it answers.
#pragma once

#include "core/settingsdesks/EngineMasterKey.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class GuardState;

class RemovalKeyDesk : public QObject {
    Q_OBJECT
public:
    struct Line {
        QString text;
        bool ok = false;
        bool operator==(const Line&) const = default;
    };
    using Send = std::function<Engine::MasterKeyAnswer(const QString& key)>;

    explicit RemovalKeyDesk(Send send = Engine::useMasterKey, QObject* parent = nullptr);
    static RemovalKeyDesk& shared();

    bool fieldShown() const { return m_fieldShown; }
    const QString& key() const { return m_key; }
    bool busy() const { return m_busy; }
    const std::optional<Line>& line() const { return m_line; }

    // Opening the entry clears the last line.
    void open();
    void setKey(const QString& key);
    void use(GuardState& state);
    // Closes the entry and forgets everything; an answer still on its way is dropped.
    void reset();

    void setAnnouncer(std::function<void(const QString&)> announce) { m_announce = std::move(announce); }
    // When the state is read again after an answer, in milliseconds.
    void setRefreshDelays(QList<int> delays) { m_refreshDelays = std::move(delays); }

Q_SIGNALS:
    void changed();

private:
    void answered(const Engine::MasterKeyAnswer& answer, quint64 generation);
    void say(const Line& line);

    Send m_send;
    std::function<void(const QString&)> m_announce;
    QList<int> m_refreshDelays{0, 2'000, 6'000, 32'000};
    bool m_fieldShown = false;
    QString m_key;
    bool m_busy = false;
    std::optional<Line> m_line;
    quint64 m_generation = 0;
};

} // namespace nv
