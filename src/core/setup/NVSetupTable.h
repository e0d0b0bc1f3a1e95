// The setup preset table: six slider levels (no limit to always blocked), four
// strictness cards, the starting level of each slider category per gender, and
// the setup categories. It arrives as JSON from the engine, the resources or
// the built-in copy; the reader refuses any table that breaks one of its
// checks, so the rules below can trust what they read.
#pragma once

#include "core/setup/NVSetupGender.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct NVSetupTable {
    struct Level {
        qint64 level = 0;
        QString name;
        QString text;
        QString mode; // "free", "daily", "weekly", "blocked" or a word we do not know
        std::optional<qint64> opens;
        std::optional<qint64> minutes;
        bool operator==(const Level&) const = default;
    };
    struct Card {
        QString id; // "light", "balanced", "strict", "max"
        QString name;
        QString promise;
        qint64 dailyLimitSeconds = 0;
        QString startMode; // "shift" or "all"
        qint64 startValue = 0;
        qint64 ytSeconds = 0;
        qint64 igSeconds = 0;
        bool operator==(const Card&) const = default;
    };
    struct Category {
        QString id;
        bool fixed = false;
        QString name;
        std::optional<QString> fixedText;
        bool operator==(const Category&) const = default;
    };

    qint64 version = 0;
    QList<Level> levels;
    QList<Card> cards;
    QMap<QString, QMap<QString, qint64>> balanced; // gender key → slider id → level
    QList<Category> categories;
    QStringList layers;
    QStringList shortsDomains;

    bool operator==(const NVSetupTable&) const = default;

    static std::optional<NVSetupTable> fromJson(const QJsonObject& json);

    std::optional<Category> category(const QString& id) const;
    QList<Category> sliders() const;
    std::optional<Card> card(const std::optional<QString>& id) const;
    qint64 start(const QString& category, const std::optional<QString>& card,
                 const std::optional<NVSetupGender>& gender) const;
    QString spokenValue(qint64 level) const;

    static QString lowerFirst(const QString& text);
    static const QSet<QString>& strictNetworkCardIDs();
    static const QStringList& cardIDs();
    static const QStringList& categoryIDs();
    static const QStringList& fixedIDs();
};

} // namespace nv
