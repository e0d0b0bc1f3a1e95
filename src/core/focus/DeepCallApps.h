// The call and meeting applications that Deep Focus treats apart: they may be
// kept usable without counting against the allow list's limit. On this
// desktop an application is named by its desktop entry id; an entry's aliases
// are the other ids the same application installs under (distribution
// package, Flatpak).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::DeepCallApps {

struct Entry {
    QString id;
    QString name;
    QStringList aliases;
    bool operator==(const Entry&) const = default;
};

// The Meet service's web host, and the pseudo id of its installed web app.
extern const QString meetHost;
QString meetWebAppId();

// The whole table, always-allowed calls first.
const QList<Entry>& table();
// The entry whose id or one of whose aliases equals `id`.
std::optional<Entry> entry(const QString& id);
// The entries that are not always allowed, in table order.
QList<Entry> prefill();

} // namespace nv::DeepCallApps
