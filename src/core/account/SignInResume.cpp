/*
 * Builds the identity of a paused sign-in from challenge and step: id "abc" at signup gives
 * "abc-signup", which the equality operator compares.
 */
#include "core/account/SignInResume.h"

namespace nv {

QString SignInResume::stepName(Step step)
{
    switch (step) {
    case Step::signup: return QStringLiteral("signup");
    case Step::deviceLimit: return QStringLiteral("deviceLimit");
    case Step::under18: return QStringLiteral("under18");
    }
    return {};
}

QString SignInResume::id() const
{
    return challenge.id + QLatin1Char('-') + stepName(step);
}

} // namespace nv
