// A support topic: the key a new ticket is filed under, and the label the
// server gives for a topic this application has no words for.
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVSupportTopic {
    QString id;
    std::optional<QString> label;

    // The topics with words of their own, in the order the form offers them first.
    static const QStringList& known();
    static QList<NVSupportTopic> builtIn();

    // Nothing without an "id" that reads as text.
    static std::optional<NVSupportTopic> fromJson(const QJsonValue& value);
    // The entries of a list that read; anything else gives an empty list.
    static QList<NVSupportTopic> list(const QJsonValue& value);

    QString title(const QString& language) const;

    bool operator==(const NVSupportTopic&) const = default;
};

} // namespace nv
