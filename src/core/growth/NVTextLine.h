// One line of text the server sends for a screen: its catalog key, the
// English and the Hindi (the English again when no Hindi came). Shown in
// Hindi only for a language whose base code is "hi". Always plain text.
#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace nv {

struct NVTextLine {
    QString key; // may be empty
    QString en;  // never empty
    QString hi;

    // Nothing unless `json` is an object with an English text.
    static std::optional<NVTextLine> fromJson(const QJsonValue& json);
    QString text(const QString& language) const;

    // "hi" and "hi-IN" count as Hindi; every other code, the empty one too, does not.
    static bool isHindi(const QString& language);

    bool operator==(const NVTextLine&) const = default;
};

} // namespace nv
