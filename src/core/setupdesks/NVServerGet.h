// One GET on the maker's server, as the setup requests make it: the query in
// the given order with "+" sent as %2B, no cache, no cookies or credentials
// kept (a network manager of its own per request), the product's user agent,
// and only a 200 answer of at most 256 KiB counted. Anything else is no reply.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

namespace nv::NVServerGet {

inline constexpr qint64 kMaxBody = 262144;

struct Reply {
    QByteArray body;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    std::optional<QString> header(const QByteArray& name) const;
};

using Query = QList<QPair<QString, QString>>;
using Done = std::function<void(const std::optional<Reply>&)>;

// `base` + "/" + `path`. `done` runs on the GUI thread, unless `context` is gone by then.
void get(const QString& base, const QString& path, const Query& query, int timeoutMs, QObject* context, Done done);
// The encoded query ("a=1&b=45%2B").
QByteArray encode(const Query& query);

} // namespace nv::NVServerGet
