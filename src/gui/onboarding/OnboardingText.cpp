/*
 * Asks QuobiLocale for the language at each lookup, so a change shows in the next text.
 */
#include "gui/onboarding/OnboardingText.h"

#include "core/l10n/QuobiLocale.h"

namespace nv::OnboardingText {

QString language()
{
    return QuobiLocale::current();
}

QString text(const QString& key, const QuobiStrings::Args& args)
{
    return QuobiLocale::text(key, args, language());
}

} // namespace nv::OnboardingText
