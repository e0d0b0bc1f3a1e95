#include "core/kit/SaveTroubleToast.h"

#include "core/l10n/NVText.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSaveTold, "nv.save.told")

namespace nv::SaveTroubleToast {

NVToast failed(bool diskFull)
{
    NVToast toast;
    toast.glyph = NVStateGlyphKind::warning;
    toast.lead = trEn(QStringLiteral("save.failedLead"), QStringLiteral("Your settings can't be saved."));
    toast.text = diskFull ? trEn(QStringLiteral("save.diskFullText"),
                                 QStringLiteral("The disk is full. Free some space and Norvale saves them again."))
                          : trEn(QStringLiteral("save.failedText"),
                                 QStringLiteral("Norvale can't write to its folder. Your last saved settings are kept."));
    return toast;
}

NVToast unreadable(const QString& path)
{
    NVToast toast;
    toast.glyph = NVStateGlyphKind::warning;
    toast.lead = trEn(QStringLiteral("save.unreadLead"), QStringLiteral("Your settings can't be read."));
    toast.text = trEn(QStringLiteral("save.unreadText"),
                      QStringLiteral("Norvale keeps %1$@ as it is and saves nothing over it until it can read it again."),
                      path);
    return toast;
}

NVToast told(NVToast toast)
{
    qCWarning(lcSaveTold).noquote() << "Told the person:" << toast.lead << toast.text;
    return toast;
}

} // namespace nv::SaveTroubleToast
