// The web sites that stay open during Deep Focus, as the person types them:
// a bare lower-case domain, at most twenty, each once.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nv::DeepSiteAllow {

constexpr int kMaxSites = 20;

struct Adding {
    enum class Kind { invalid, listed, added, full };
    Kind kind = Kind::invalid;
    // The list with the new domain last; only for `added`.
    QStringList list;
    bool operator==(const Adding&) const = default;
};

std::optional<QString> normalize(const QString& typed);
// Tested in this order: not a domain, already listed, room for one more, full.
Adding adding(const QString& typed, const QStringList& list);

} // namespace nv::DeepSiteAllow
