// The person's list of applications that stay usable during Deep Focus: call
// and meeting applications freely, at most ten others; with the tests of
// whether an application is installed and what it is called.
#pragma once

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::DeepAppAllow {

struct App {
    QString id;
    QString name;
    bool installed = false;
    bool operator==(const App&) const = default;
};

constexpr int kMaxOwn = 10;

// Without duplicates, this application, and what is always allowed; the
// first ten others.
QStringList capped(const QStringList& ids);
QList<QPair<QString, QString>> defaultCallApps();
// The list a confirm sheet starts with: the stored one when it is a list of
// texts, else the default call applications that are installed.
QStringList startList(const std::optional<QJsonArray>& stored);
QStringList adding(const QString& id, const QStringList& list);
QStringList removing(const QString& id, const QStringList& list);
int ownCount(const QStringList& list);
std::optional<QString> displayName(const QString& id);
bool isInstalled(const QString& id);
// The Meet web app installed from a browser, among the user's desktop entries.
bool meetWebAppInstalled();

} // namespace nv::DeepAppAllow
