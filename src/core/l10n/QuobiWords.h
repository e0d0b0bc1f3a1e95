// A text not yet rendered: a key with typed arguments, which may be other
// words. Models hold these so they can be built once and still show in
// whatever language is current when a view draws them.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <variant>

namespace nv {

struct QuobiWords {
    struct Arg;

    QString key;
    QList<Arg> args;

    bool operator==(const QuobiWords& other) const;
};

struct QuobiWords::Arg {
    std::variant<QString, qint64, QuobiWords> value;

    static Arg string(QString s) { return Arg{std::move(s)}; }
    static Arg integer(qint64 n) { return Arg{n}; }
    static Arg words(QuobiWords w) { return Arg{std::move(w)}; }

    bool operator==(const Arg&) const = default;
};

inline bool QuobiWords::operator==(const QuobiWords& other) const
{
    return key == other.key && args == other.args;
}

size_t qHash(const QuobiWords& words, size_t seed = 0);

} // namespace nv
