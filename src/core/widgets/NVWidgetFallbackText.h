// The widget's own few texts for when the snapshot carries none (no
// snapshot yet, or no progress block): a table of English and Hindi texts in
// `Localizable_widgets.json` beside the program, read once per process. One
// value of the wrong kind empties the whole table; every lookup then ends in
// the caller's English text.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::NVWidgetFallbackText {

extern const QString kFile;

// Key to language code to text.
using Table = QHash<QString, QHash<QString, QString>>;

// "hi" when the first preferred language's first hyphen-separated piece is
// "hi" in any case; "en" otherwise (and for no languages).
QString language(const QStringList& preferred);
// The table in a file's bytes; empty when any value is not an object of texts.
Table decode(const QByteArray& bytes);
// The text in the language, else the table's English, else `english`.
QString text(const QString& key, const QString& english, const QString& language, const Table& table);
// The same over the file beside the program.
QString text(const QString& key, const QString& english, const QString& language);

} // namespace nv::NVWidgetFallbackText
