// A paid window open right now on a blocked target, from the engine's state
// file: a face over PaidGrants for the focus screens.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace nv {

struct V3OpenGrant {
    QString target;
    QDateTime until;

    // The windows open at `now`, by target.
    static QList<V3OpenGrant> open(const QJsonObject& state, const QDateTime& now);

    bool operator==(const V3OpenGrant&) const = default;
};

} // namespace nv
