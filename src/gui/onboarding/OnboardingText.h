// Lookups of the first-run texts: in the language the person picked, else
// the automatic one.
#pragma once

#include "core/l10n/QuobiStrings.h"

#include <QString>

namespace nv::OnboardingText {

QString language();
QString text(const QString& key, const QuobiStrings::Args& args = {});

} // namespace nv::OnboardingText
