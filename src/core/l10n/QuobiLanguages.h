// The language registry, "languages.json": which interface languages exist,
// which are ready, and each one's names, script and direction. Beta languages
// are those the beta catalog lists and the registry does not call ready.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::QuobiLanguages {

struct Language {
    struct Stores {
        std::optional<QString> play;
        std::optional<QString> apple;
        bool operator==(const Stores&) const = default;
    };
    struct Fonts {
        std::optional<QString> display;
        std::optional<QString> body;
        bool operator==(const Fonts&) const = default;
    };

    QString code;
    QString name;
    QString native;
    QString script;
    QString dir;
    qint64 tier = 0;
    QString status;
    QStringList plurals;
    std::optional<Stores> stores;
    std::optional<Fonts> fonts;
    std::optional<QString> why;

    bool isReady() const { return status == u"ready"; }
    bool isRightToLeft() const { return dir == u"rtl"; }
    bool operator==(const Language&) const = default;
};

struct Skipped {
    QString code;
    QString why;
    bool operator==(const Skipped&) const = default;
};

struct Registry {
    QList<Language> languages;
    std::optional<QList<Skipped>> skip;
    bool operator==(const Registry&) const = default;
};

// The decoded file; none on any fault of JSON or shape.
std::optional<Registry> parse(const QByteArray& bytes);

// The ready languages, in registry order.
QList<Language> ready();
// The beta languages, in the order the beta catalog lists them.
QList<Language> beta();
bool isAvailable(const QString& code);
bool isBeta(const QString& code);
// The registry's record for a code, whatever its status.
std::optional<Language> language(const QString& code);

// Country suggestions: upper-case country code → language code.
const QList<QPair<QString, QString>>& countryLanguage();
// The available language suggested for a country, or none.
std::optional<QString> suggested(const std::optional<QString>& country);

} // namespace nv::QuobiLanguages
