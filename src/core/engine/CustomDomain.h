// One domain of the person's own block list, as the engine keeps it: read from
// a line of the engine's custom-domains.txt, or from an entry of its "custom"
// answer (newer engines, whose file the person's account may not read).
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace nv::Engine {

struct CustomDomain {
    QString domain;                  // lower case
    std::optional<QDateTime> until;  // closed until then; absent: until removed
    std::optional<QDateTime> removeAt; // a removal was asked for and happens then
    qint64 allowPerDay = 0;
    std::optional<QDateTime> peekUntil;
    std::optional<QString> peekDay;  // as the engine wrote it

    bool operator==(const CustomDomain&) const = default;

    // One line of the file: "domain key=value ..."; none for blank lines and comments.
    static std::optional<CustomDomain> parse(QStringView line);
    // The engine's "entries", in order, without the elements that cannot be read.
    static QList<CustomDomain> list(const QJsonArray& entries);
};

} // namespace nv::Engine
