#include "core/settingsdesks/LanguageDesk.h"

#include "core/base/Async.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/protection/GuardState.h"

namespace nv {

LanguageDesk::Backend LanguageDesk::liveBackend()
{
    return {[](const QString& language) { return Engine::setAccountLanguage(language); }, {}};
}

LanguageDesk::LanguageDesk(Backend backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend))
{
}

void LanguageDesk::setSaving(Saving saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    Q_EMIT changed();
}

void LanguageDesk::choose(const std::optional<QString>& code, const GuardState* state)
{
    choose(code, state && state->account().linked);
}

void LanguageDesk::choose(const std::optional<QString>& code, bool linked)
{
    if (m_backend.effect)
        m_backend.effect();
    QuobiLocale::setChoice(code, true);
    // Every window draws its texts again in the new language.
    QuobiLocaleStore::shared().raise();
    const qint64 mine = ++m_generation;
    // Automatic sends the language it stands for, never a word of its own.
    const QString language = QuobiLocale::current();
    if (!linked) {
        setSaving(Saving::idle);
        return;
    }
    setSaving(Saving::saving);
    inBackground(
        this, [save = m_backend.save, language] { return save(language); },
        [this, mine](const AccountResult<Done>& result) {
            if (mine != m_generation)
                return;
            setSaving(result ? Saving::saved : Saving::failed);
        });
}

} // namespace nv
