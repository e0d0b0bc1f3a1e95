/*
 * Builds the warning toasts for files that cannot be saved or read, and logs a toast that is about
 * to be shown. `failed` and `unreadable` only choose words and share one helper for the glyph;
 * neither logs nor shows anything. The caller passes the result through `told` when it really goes
 * to the person. Each text has an English wording beside its key.
 */
#include "core/kit/SaveTroubleToast.h"

#include "core/l10n/NVText.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSaveTold, "nv.save.told")

namespace nv::SaveTroubleToast {

namespace {

NVToast warning(const QString& lead, const QString& text)
{
    NVToast toast;
    toast.glyph = NVStateGlyphKind::warning;
    toast.lead = lead;
    toast.text = text;
    return toast;
}

} // namespace

// The checks run from the most specific case to the general one. Feedback is settled first, so
// `folderInPlace` has no effect on it; for settings the folder text comes next, then the disk-full
// or general text.
NVToast failed(bool diskFull, FileWrite::Holds holds, bool folderInPlace)
{
    // The feedback sheet says what became of the suggestion itself; this says what stays.
    if (holds == FileWrite::Holds::feedback)
        return warning(trEn(QStringLiteral("save.feedbackLead"), QStringLiteral("Your feedback can't be saved on this computer.")),
                       diskFull ? trEn(QStringLiteral("save.feedbackDiskFullText"),
                                       QStringLiteral("The disk is full. What already waits to send stays as it was."))
                                : trEn(QStringLiteral("save.feedbackFailedText"),
                                       QStringLiteral("Norvale can't write to its folder. What already waits to send stays as it was.")));
    // A full disk takes precedence: with both flags set this branch is skipped and the person
    // reads the disk-full text.
    if (folderInPlace && !diskFull)
        return warning(trEn(QStringLiteral("save.failedLead"), QStringLiteral("Your settings can't be saved.")),
                       trEn(QStringLiteral("save.folderInPlaceText"),
                            QStringLiteral("A folder stands where Norvale keeps them. Once it is gone, Norvale saves them.")));
    // Same key and English lead as in the branch above; change both together, or the lead will
    // differ between causes.
    return warning(trEn(QStringLiteral("save.failedLead"), QStringLiteral("Your settings can't be saved.")),
                   diskFull ? trEn(QStringLiteral("save.diskFullText"),
                                   QStringLiteral("The disk is full. Free some space and Norvale saves them again."))
                            : trEn(QStringLiteral("save.failedText"),
                                   QStringLiteral("Norvale can't write to its folder. Your last saved settings are kept.")));
}

NVToast unreadable(const QString& path)
{
    // `path` is the argument for the %1$@ placeholder, so the person sees which file is meant.
    return warning(trEn(QStringLiteral("save.unreadLead"), QStringLiteral("Your settings can't be read.")),
                   trEn(QStringLiteral("save.unreadText"),
                        QStringLiteral("Norvale keeps %1$@ as it is and saves nothing over it until it can read it again."),
                        path));
}

// Returns the toast it was given, so a call can wrap the building of one, as in
// `told(unreadable(path))`. Calling it for a toast that is not shown would make the log untrue.
NVToast told(NVToast toast)
{
    qCWarning(lcSaveTold).noquote() << "Told the person:" << toast.lead << toast.text;
    return toast;
}

} // namespace nv::SaveTroubleToast
