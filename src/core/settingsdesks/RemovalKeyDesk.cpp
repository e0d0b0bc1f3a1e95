#include "core/settingsdesks/RemovalKeyDesk.h"

#include "core/base/Async.h"
#include "core/protection/GuardState.h"

#include <QPointer>
#include <QTimer>

namespace nv {

RemovalKeyDesk::RemovalKeyDesk(Send send, QObject* parent)
    : QObject(parent), m_send(std::move(send))
{
}

RemovalKeyDesk& RemovalKeyDesk::shared()
{
    static RemovalKeyDesk* desk = new RemovalKeyDesk(Engine::useMasterKey, QCoreApplication::instance());
    return *desk;
}

void RemovalKeyDesk::open()
{
    m_fieldShown = true;
    m_line.reset();
    Q_EMIT changed();
}

void RemovalKeyDesk::setKey(const QString& key)
{
    if (m_key == key)
        return;
    m_key = key;
    Q_EMIT changed();
}

void RemovalKeyDesk::say(const Line& line)
{
    m_line = line;
    Q_EMIT changed();
    if (m_announce)
        m_announce(line.text);
}

void RemovalKeyDesk::use(GuardState& state)
{
    const QString key = m_key.trimmed();
    if (m_busy)
        return;
    if (key.isEmpty()) {
        say({QStringLiteral("That master key is not valid. Check that you copied all of it."), false});
        return;
    }
    m_busy = true;
    m_line.reset();
    Q_EMIT changed();
    QPointer<GuardState> guard(&state);
    inBackground(this, [send = m_send, key] { return send(key); },
                 [this, guard, generation = m_generation](const Engine::MasterKeyAnswer& answer) {
                     answered(answer, generation);
                     for (const int ms : m_refreshDelays) {
                         QTimer::singleShot(ms, this, [guard] {
                             if (guard)
                                 guard->refresh();
                         });
                     }
                 });
}

void RemovalKeyDesk::answered(const Engine::MasterKeyAnswer& answer, quint64 generation)
{
    // The entry was closed while the key was away: the answer is for nobody.
    if (generation != m_generation)
        return;
    m_busy = false;
    if (answer.kind == Engine::MasterKeyAnswer::Kind::refused) {
        say({answer.words, false});
        return;
    }
    m_key.clear();
    m_fieldShown = false;
    say({QStringLiteral("The key was accepted."), true});
}

void RemovalKeyDesk::reset()
{
    ++m_generation;
    m_fieldShown = false;
    m_key.clear();
    m_busy = false;
    m_line.reset();
    Q_EMIT changed();
}

} // namespace nv
