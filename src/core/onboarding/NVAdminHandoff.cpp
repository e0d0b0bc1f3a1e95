/*
 * Looks up three text keys in the given language and returns the texts in the order they are to be
 * followed.
 */
#include "core/onboarding/NVAdminHandoff.h"

#include "core/l10n/NVText.h"

namespace nv::NVAdminHandoff {

QStringList steps(const QString& language)
{
    QStringList out;
    for (const char* key : {"mc.admin.step1", "mc.admin.step2", "mc.admin.step3"})
        out << NVText::text(QString::fromLatin1(key), {}, language);
    return out;
}

} // namespace nv::NVAdminHandoff
