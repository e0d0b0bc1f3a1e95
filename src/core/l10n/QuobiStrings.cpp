#include "core/l10n/QuobiStrings.h"

#include "core/l10n/L10nTables.h"

namespace nv::QuobiStrings {

namespace {

const QString kOther = QStringLiteral("other");

// Argument N (from 1) of a placeholder's number, when it names one. Only the
// ASCII digits count, and a number too long for 64 bits names none.
std::optional<qsizetype> argumentIndex(QStringView digits, qsizetype count)
{
    qint64 n = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int d = c.unicode() - u'0';
        if (n > (std::numeric_limits<qint64>::max() - d) / 10)
            return std::nullopt;
        n = n * 10 + d;
    }
    if (n < 1 || n > count)
        return std::nullopt;
    return qsizetype(n - 1);
}

// A placeholder as the catalogs write them: "%%", or "%N$" with lld, ld, d or @
// after it, N being ASCII digits. `digits` is empty for "%%".
struct Placeholder {
    qsizetype end = 0;
    QStringView digits;
};

// The placeholder that starts at the '%' at `at`, if one does.
std::optional<Placeholder> placeholderAt(QStringView text, qsizetype at)
{
    const QStringView rest = text.sliced(at + 1);
    if (rest.startsWith(u'%'))
        return Placeholder{at + 2, {}};
    qsizetype n = 0;
    while (n < rest.size() && rest[n] >= u'0' && rest[n] <= u'9')
        ++n;
    if (n == 0 || !rest.sliced(n).startsWith(u'$'))
        return std::nullopt;
    const QStringView format = rest.sliced(n + 1);
    for (const QStringView kind : {u"lld", u"ld", u"d", u"@"}) {
        if (format.startsWith(kind))
            return Placeholder{at + 1 + n + 1 + kind.size(), rest.first(n)};
    }
    return std::nullopt;
}

std::optional<qint64> firstNumber(const Args& args)
{
    for (const Arg& a : args) {
        if (a.isNumber())
            return a.asNumber();
    }
    return std::nullopt;
}

// The text of a plural variant, or none when the variant or its text is missing.
std::optional<QString> variantText(const PluralForms& plural, const QString& language,
                                   std::optional<qint64> count)
{
    const Form* f = form(plural, language, count);
    if (!f || !f->stringUnit)
        return std::nullopt;
    return f->stringUnit->value;
}

} // namespace

QString Arg::display() const
{
    return isNumber() ? QString::number(asNumber()) : std::get<0>(value);
}

QString baseCode(const QString& language)
{
    const QStringList pieces = language.split(u'-', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? language : pieces.first();
}

QString pluralCategory(const QString& language, qint64 count)
{
    const QString base = baseCode(language);
    // The magnitude, kept unsigned so the most negative count has one too.
    const quint64 n = count < 0 ? quint64(0) - quint64(count) : quint64(count);
    if (base == u"hi" || base == u"fr" || base == u"pt")
        return n <= 1 ? QStringLiteral("one") : kOther;
    if (base == u"ja" || base == u"id")
        return kOther;
    if (base == u"fil") {
        const quint64 last = n % 10;
        return (last == 4 || last == 6 || last == 9) ? kOther : QStringLiteral("one");
    }
    if (base == u"ar") {
        const quint64 h = n % 100;
        if (n == 0)
            return QStringLiteral("zero");
        if (n == 1)
            return QStringLiteral("one");
        if (n == 2)
            return QStringLiteral("two");
        if (h >= 3 && h <= 10)
            return QStringLiteral("few");
        if (h >= 11 && h <= 99)
            return QStringLiteral("many");
        return kOther;
    }
    return n == 1 ? QStringLiteral("one") : kOther;
}

const Form* form(const PluralForms& plural, const QString& language, std::optional<qint64> count)
{
    const QString category = count ? pluralCategory(language, *count) : kOther;
    auto it = plural.constFind(category);
    if (it != plural.cend())
        return &*it;
    it = plural.constFind(kOther);
    return it != plural.cend() ? &*it : nullptr;
}

QString fill(const QString& templ, const Args& args)
{
    // A text with a broken surrogate pair has always been shown as written.
    if (!templ.isValidUtf16())
        return templ;
    const QStringView text(templ);
    QString out;
    out.reserve(text.size());
    qsizetype cursor = 0;
    qsizetype at = text.indexOf(u'%');
    while (at >= 0) {
        const auto p = placeholderAt(text, at);
        if (!p) {
            at = text.indexOf(u'%', at + 1);
            continue;
        }
        out += text.sliced(cursor, at - cursor);
        if (p->digits.isEmpty())
            out += u'%';
        else if (const auto index = argumentIndex(p->digits, args.size()))
            out += args.at(*index).display();
        else
            out += text.sliced(at, p->end - at);
        cursor = p->end;
        at = text.indexOf(u'%', cursor);
    }
    out += text.sliced(cursor);
    return out;
}

QStringList candidates(const QString& language)
{
    QStringList list{language};
    const qsizetype dash = language.indexOf(u'-');
    if (dash >= 0)
        list << language.left(dash);
    list << QStringLiteral("en");
    return list;
}

const Localization* localization(const Catalog* main, const Catalog* beta,
                                 const QString& key, const QString& language)
{
    if (main) {
        if (const Localization* loc = main->localization(key, language))
            return loc;
    }
    if (beta)
        return beta->localization(key, language);
    return nullptr;
}

std::optional<QString> render(const Catalog* main, const Catalog* beta, const QString& key,
                              const QString& language, const Args& args)
{
    // A key that lives only in the beta catalog is never shown.
    if (!main || !main->contains(key))
        return std::nullopt;

    const Localization* loc = nullptr;
    QString taken;
    for (const QString& candidate : candidates(language)) {
        loc = localization(main, beta, key, candidate);
        if (loc) {
            taken = candidate;
            break;
        }
    }
    if (!loc)
        return std::nullopt;

    // Plural rules are those of the language the text was found in.
    QString text;
    if (loc->stringUnit) {
        text = loc->stringUnit->value;
    } else if (loc->variations && loc->variations->plural) {
        const auto variant = variantText(*loc->variations->plural, taken, firstNumber(args));
        if (!variant)
            return std::nullopt;
        text = *variant;
    } else {
        return std::nullopt;
    }

    // Substitutions expand in name order, so the result never depends on hashing.
    if (loc->substitutions) {
        for (auto it = loc->substitutions->cbegin(); it != loc->substitutions->cend(); ++it) {
            const QString token = QStringLiteral("%#@") + it.key() + u'@';
            if (!text.contains(token))
                continue;
            const Substitution& sub = it.value();
            std::optional<qint64> count;
            if (sub.argNum >= 1 && sub.argNum <= args.size() && args.at(sub.argNum - 1).isNumber())
                count = args.at(sub.argNum - 1).asNumber();
            QString variant;
            if (sub.variations && sub.variations->plural)
                variant = variantText(*sub.variations->plural, taken, count).value_or(QString());
            variant.replace(QStringLiteral("%arg"), QString::number(count.value_or(0)));
            text.replace(token, variant);
        }
    }
    return fill(text, args);
}

bool has(const QString& key, const QString& language)
{
    const auto tables = L10nTables::shared();
    return tables->main && tables->main->localization(key, language) != nullptr;
}

std::optional<QString> render(const QString& key, const QString& language, const Args& args)
{
    const auto tables = L10nTables::shared();
    return render(tables->mainCatalog(), tables->betaCatalog(), key, language, args);
}

} // namespace nv::QuobiStrings
