// The state and commands of the block list page: the adding card's input and
// choices, the commands in flight, the two-click arming of a peek, and which
// confirmation or sheet is open. Every command goes to the engine's "custom"
// action off the GUI thread; its answer clears its own mark, has the guard
// state read the engine again and is told in a toast. It lives as long as
// the page. GUI thread only.
#pragma once

#include "core/engine/CustomDomain.h"
#include "core/engine/Engine.h"
#include "core/engine/EngineResult.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nv {

class GuardState;
class NVToastCenter;

class BlockListContent : public QObject {
    Q_OBJECT
public:
    enum class Action { peek, pass };
    struct Armed {
        QString domain;
        Action action = Action::peek;
        bool operator==(const Armed&) const = default;
    };

    struct Backend {
        // The "custom" action with its items; blocks, off the GUI thread.
        std::function<EngineResult(const Engine::Items&)> custom;
        std::function<QDateTime()> now;
        std::function<void(const QString&)> announce; // polite
        std::function<bool()> screenReader;
        // Runs `work` after `ms` on the GUI thread unless `context` is gone.
        std::function<void(int ms, QObject* context, std::function<void()> work)> schedule;
        NVToastCenter* toasts = nullptr; // none: the shared centre
    };
    static Backend liveBackend();

    BlockListContent(GuardState& state, Backend backend, QObject* parent = nullptr);
    BlockListContent(GuardState& state, QObject* parent = nullptr);

    GuardState& state() const;
    QDateTime now() const { return m_backend.now(); }

    const QString& input() const { return m_input; }
    void setInput(const QString& input);
    qint64 days() const { return m_days; }
    void setDays(qint64 days);
    qint64 allow() const { return m_allow; }
    void setAllow(qint64 allow);

    // The mark of the latest command still in flight: "add" or a domain.
    std::optional<QString> busy() const;
    // Whether a command with this mark is still in flight.
    bool busyFor(const QString& mark) const { return m_inFlight.contains(mark); }

    const std::optional<Armed>& armed() const { return m_armed; }
    qint64 armToken() const { return m_armToken; }
    // 10 seconds, 20 while a screen reader runs.
    int armSeconds() const;

    const std::optional<QString>& removing() const { return m_removing; }
    void setRemoving(const std::optional<QString>& domain);
    const std::optional<QString>& walletSite() const { return m_walletSite; }
    void setWalletSite(const std::optional<QString>& target);
    const std::optional<QString>& freeSite() const { return m_freeSite; }
    void setFreeSite(const std::optional<QString>& domain);
    bool suggest() const { return m_suggest; }
    void setSuggest(bool suggest);
    bool capped() const { return m_capped; }

    // The site the input names, if any.
    std::optional<QString> site() const;
    // Focus Lock's end while it lies ahead.
    std::optional<QDateTime> focusOn() const;

    void add();
    void run(const QString& op, const QString& domain, qint64 days, qint64 allow, std::function<void()> onSuccess);
    // The peek control's click: arms, or confirms what this very row armed.
    void press(const QString& domain, Action action);
    // The removal confirmation's "Remove in 3–4 days".
    void confirmRemoval();
    void keep(const QString& domain);

Q_SIGNALS:
    void changed();

private:
    QPointer<GuardState> m_state;
    Backend m_backend;
    QString m_input;
    qint64 m_days = 0;
    qint64 m_allow = 0;
    // Marks of the commands in flight, oldest first: one reply clears only its own.
    QStringList m_inFlight;
    std::optional<Armed> m_armed;
    qint64 m_armToken = 0;
    std::optional<QString> m_removing;
    std::optional<QString> m_walletSite;
    std::optional<QString> m_freeSite;
    bool m_suggest = false;
    bool m_capped = false;
};

} // namespace nv
