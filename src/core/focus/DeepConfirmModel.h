// What the Deep Focus confirm sheet draws from: what the session will lock,
// the applications and sites that stay usable, and whether it may start.
// Made afresh by the sheet on every change from what it reads of the stores;
// a plain value.
#pragma once

#include "core/account/AccountDevice.h"
#include "core/focus/DeepAppAllow.h"
#include "core/focus/V3Limits.h"
#include "core/focus/V3OpenGrant.h"
#include "core/focus/V3Pricing.h"
#include "core/kit/V3Words.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace nv {

struct DeepConfirmModel {
    struct Row {
        enum class Kind { ok, lock };
        Kind kind = Kind::ok;
        QString text;
        std::optional<QString> detail;
        bool operator==(const Row&) const = default;
    };

    static constexpr int kMaxSites = 20;

    // What the sheet reads: the length, the clock, the account and the desk.
    struct Input {
        V3Words w;
        qint64 minutes = 0; // 0 is until 07:00
        QDateTime now;
        QTimeZone tz = QTimeZone::systemTimeZone();
        bool linked = false;
        std::optional<QString> deviceID;
        QList<AccountDevice> devices;
        std::optional<V3Pricing> pricing;
        std::optional<V3Limits> limits;
        QList<V3OpenGrant> openGrants;
        QStringList allowedSites;
        QStringList apps;
        bool canHide = true; // the desktop lets other apps be hidden
        bool walletRuns = true; // a build without the server's keys sells nothing
    };
    static DeepConfirmModel make(const Input& in);
    // When a session of that length started now would end.
    static QDateTime endOf(qint64 minutes, const QDateTime& now, const QTimeZone& tz);

    V3Words w;
    QString title;
    QList<Row> rows;
    QString allowTitle;
    QList<DeepAppAllow::App> appAllow;
    QStringList siteAllow;
    QString alwaysOpen;
    QString siteCount;
    bool canAddSite = true;
    QString goTitle;
    QString cancelTitle;
    std::optional<QString> needsOnline;
    bool canStart = false;

    bool operator==(const DeepConfirmModel&) const = default;
};

} // namespace nv
