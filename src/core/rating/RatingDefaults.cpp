/*
 * Keeps three times in the preference store and, on reading, treats an unusable number as if
 * nothing had been stored.
 */
#include "core/rating/RatingDefaults.h"

#include "core/base/Prefs.h"

#include <cmath>

namespace nv {

namespace {

const QString kInstalledAt = QStringLiteral("nv.rating.installedAt");
const QString kAskedAt = QStringLiteral("nv.rating.askedAt");
const QString kLastPaymentAt = QStringLiteral("nv.rating.lastPaymentAt");

// A missing, non-finite, zero or negative number reads as none, so a stored 0 makes the prompter
// record the install time anew instead of counting from 1970. Only reads are checked; the setters
// store what they are given.
std::optional<double> stamp(Prefs& prefs, const QString& key)
{
    const std::optional<double> at = prefs.number(key);
    return at && std::isfinite(*at) && *at > 0 ? at : std::nullopt;
}

} // namespace

RatingDefaults::RatingDefaults(Prefs& prefs) : m_prefs(prefs) {}

std::optional<double> RatingDefaults::installedAt() { return stamp(m_prefs, kInstalledAt); }
void RatingDefaults::setInstalledAt(double at) { m_prefs.setDouble(kInstalledAt, at); }
std::optional<double> RatingDefaults::askedAt() { return stamp(m_prefs, kAskedAt); }
void RatingDefaults::setAskedAt(double at) { m_prefs.setDouble(kAskedAt, at); }
std::optional<double> RatingDefaults::lastPaymentAt() { return stamp(m_prefs, kLastPaymentAt); }
void RatingDefaults::setLastPaymentAt(double at) { m_prefs.setDouble(kLastPaymentAt, at); }

} // namespace nv
