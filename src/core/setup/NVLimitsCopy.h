// Sentences about the per-site daily limits of YouTube and Instagram: outcome
// lines, button labels, the line of a raise that waits and the spoken minute
// choice. English in every interface language. Any site key but "ig" names
// YouTube; a day is a finished text from the caller, and none speaks of the
// random 3 to 4 days' wait.
#pragma once

#include <QString>

#include <optional>

namespace nv::NVLimitsCopy {

QString siteName(const QString& site);
QString stays(const QString& site, qint64 at);
QString lowered(const QString& site, qint64 to);
QString raising(const QString& site, qint64 to, const std::optional<QString>& day, qint64 stays);
QString lower(const QString& site, qint64 to);
QString raise(const QString& site, qint64 to);
QString waiting(qint64 to, const std::optional<QString>& day, qint64 now);
QString choiceSpoken(const QString& site, qint64 minutes);

} // namespace nv::NVLimitsCopy
