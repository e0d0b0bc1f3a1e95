#include "core/settingsdesks/NVRemovalKeyCopy.h"

#include "core/l10n/NVText.h"

#include <QStringList>

namespace nv::NVRemovalKeyCopy {

QString refused(const QString& code, const std::optional<QString>& engineWords)
{
    const QString invalid = QStringLiteral("That master key is not valid.");
    if (code == u"bad_key")
        return QStringLiteral("That master key is not valid. Check that you copied all of it.");
    if (code == u"expired")
        return QStringLiteral("That master key has expired. Master keys work for 24 hours.");
    if (code == u"wrong_device")
        return QStringLiteral("That master key was issued for another device.");
    if (code == u"used")
        return QStringLiteral("That master key was already used on ") + nv::tr(QStringLiteral("mac.where.thisMac"))
            + u'.';
    if (code == u"engine_unreachable")
        return QStringLiteral("Norvale's engine did not answer. Nothing was changed. Try again in a minute.");
    static const QStringList engineOwned{QStringLiteral("not_available"), QStringLiteral("engine_error"),
                                         QStringLiteral("not_here")};
    if (engineOwned.contains(code) && engineWords && !engineWords->isEmpty())
        return *engineWords;
    return invalid;
}

} // namespace nv::NVRemovalKeyCopy
