#include "core/l10n/QuobiStrings.h"

#include "core/l10n/L10nTables.h"

#include <QRegularExpression>

namespace nv::QuobiStrings {

namespace {

const QRegularExpression& placeholder()
{
    static const QRegularExpression re(QStringLiteral(R"(%(%|(\d+)\$(?:lld|ld|d|@)))"));
    return re;
}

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
    QString out;
    out.reserve(templ.size());
    qsizetype cursor = 0;
    auto it = placeholder().globalMatch(templ);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(templ).mid(cursor, m.capturedStart() - cursor);
        cursor = m.capturedEnd();
        if (m.capturedView(1) == u"%") {
            out += u'%';
            continue;
        }
        if (const auto index = argumentIndex(m.capturedView(2), args.size()))
            out += args.at(*index).display();
        else
            out += m.capturedView(0);
    }
    out += QStringView(templ).mid(cursor);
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
