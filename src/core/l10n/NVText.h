// The text lookups every screen uses: `tr` renders a key in the interface
// language, `trEn` carries the English text beside the key for when no table
// knows it. A lookup never fails: at worst it gives the key (or the English).
//
// Inside a QObject subclass write `nv::tr`, since QObject has a `tr` of its own.
#pragma once

#include "core/l10n/QuobiStrings.h"

#include <QString>

#include <cmath>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>

namespace nv {

// Names the language of one lookup: tr("key", n, inLanguage(code)).
struct InLanguage {
    QString code;
};
inline InLanguage inLanguage(QString code)
{
    return InLanguage{std::move(code)};
}

namespace NVText {

// A second table: key, arguments, language → a text or none.
using SecondTable = std::function<std::optional<QString>(const QString&, const QuobiStrings::Args&, const QString&)>;

// The catalog when it knows the key in English, else the extra table, else the key.
QString text(const QString& key, const QuobiStrings::Args& args, const QString& language);
// The same walk with another second table (the screens' lookups use the in-code one).
QString textWith(const QString& key, const QuobiStrings::Args& args, const QString& language,
                 const SecondTable& second);

// The textual form of a floating-point argument: the shortest digits that
// read back to the same value, with ".0" on a whole number ("3.0", "2.5").
QString floatText(double value);

// Collects a lookup's values: signed integers of 32 bits or more count as
// numbers (and so for plural choice); every other value becomes its text.
struct ArgList {
    QuobiStrings::Args args;
    std::optional<QString> language;

    template <typename T>
    void add(const T& value)
    {
        using V = std::decay_t<T>;
        if constexpr (std::is_same_v<V, InLanguage>) {
            language = value.code;
        } else if constexpr (std::is_same_v<V, QuobiStrings::Arg>) {
            args << value;
        } else if constexpr (std::is_same_v<V, bool>) {
            args << QuobiStrings::Arg::text(value ? QStringLiteral("true") : QStringLiteral("false"));
        } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V> && sizeof(V) >= 4) {
            args << QuobiStrings::Arg::number(qint64(value));
        } else if constexpr (std::is_integral_v<V>) {
            args << QuobiStrings::Arg::text(QString::number(value));
        } else if constexpr (std::is_floating_point_v<V>) {
            args << QuobiStrings::Arg::text(floatText(double(value)));
        } else {
            args << QuobiStrings::Arg::text(QString(value));
        }
    }
};

template <typename... Values>
ArgList collect(const Values&... values)
{
    ArgList list;
    (list.add(values), ...);
    return list;
}

} // namespace NVText

// The key in the interface language (NVLanguage::current), or in the one
// named by an InLanguage value among the arguments.
QString trArgs(const QString& key, const QuobiStrings::Args& args, const std::optional<QString>& language);
// The English text, filled, unless a table knows the key in English; then the
// key in the language chosen through QuobiLocale.
QString trEnArgs(const QString& key, const QString& english, const QuobiStrings::Args& args);

template <typename... Values>
QString tr(const QString& key, const Values&... values)
{
    const NVText::ArgList list = NVText::collect(values...);
    return trArgs(key, list.args, list.language);
}

template <typename... Values>
QString trEn(const QString& key, const QString& english, const Values&... values)
{
    return trEnArgs(key, english, NVText::collect(values...).args);
}

} // namespace nv
