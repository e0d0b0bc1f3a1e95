// Applies a language choice at once on this machine and, for a device linked
// to an account, saves it on the account through the engine, following how
// that save went. The status belongs to the latest choice: an answer to an
// earlier one is dropped. GUI thread; the engine request runs on the pool.
#pragma once

#include "core/account/EngineAccount.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

class GuardState;

class LanguageDesk : public QObject {
    Q_OBJECT
public:
    enum class Saving { idle, saving, saved, failed };

    struct Backend {
        std::function<AccountResult<Done>(const QString& language)> save;
        // The choice's sound; the player decides whether it sounds.
        std::function<void()> effect;
    };
    static Backend liveBackend();

    explicit LanguageDesk(Backend backend = liveBackend(), QObject* parent = nullptr);

    Saving saving() const { return m_saving; }
    qint64 generation() const { return m_generation; }

    // None, or a code that is not available, means Automatic.
    void choose(const std::optional<QString>& code, const GuardState* state);
    // The same, for a device linked to an account or not.
    void choose(const std::optional<QString>& code, bool linked);

Q_SIGNALS:
    void changed();

private:
    void setSaving(Saving saving);

    Backend m_backend;
    Saving m_saving = Saving::idle;
    qint64 m_generation = 0;
};

} // namespace nv
