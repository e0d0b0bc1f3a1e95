// A setup pack: the maker's signed, per-country list of apps and sites, each
// with its category, web domains, short-video surfaces and a few flags. Read
// leniently: an app that does not read is dropped, the rest of the pack stays.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct NVSetupPack {
    struct App {
        QString id;
        QString name;
        QString category;
        QString watch = QStringLiteral("app");
        QStringList surfaces; // "shorts", "reels"
        bool messenger = false;
        bool preTick = false;
        bool neverBlockApp = false;
        QStringList domains; // without the unverified ones
        std::optional<bool> desktopWeb;

        bool operator==(const App&) const = default;
        static std::optional<App> fromJson(const QJsonObject& json);
    };

    std::optional<QString> country;
    QString pack;
    QString status;
    qint64 format = 1;
    std::optional<QString> platform;
    QList<App> apps;

    bool operator==(const NVSetupPack&) const = default;
    static std::optional<NVSetupPack> fromJson(const QJsonObject& json);
};

} // namespace nv
