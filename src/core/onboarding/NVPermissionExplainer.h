// What an explainer card beside a permission request says: its title, its
// text elements in order (what the permission lets Norvale see, what it
// never does, what stays unchanged, how to switch it off) and the
// how-it-works page.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace nv {

struct NVPermissionExplainer {
    enum class Kind { notifications, loginItem, certificate };

    Kind kind = Kind::notifications;
    QString titleKey;
    QStringList elementKeys;
    QUrl link;

    bool operator==(const NVPermissionExplainer&) const = default;

    static QString rawValue(Kind kind);
    static std::optional<Kind> kindOf(const QString& raw);
    // Shown after the install: notifications, then the login item.
    static const QList<NVPermissionExplainer>& afterInstall();
    // The elements in `language`, joined by single spaces (a key no table knows reads as itself).
    QString text(const QString& language) const;
};

} // namespace nv
