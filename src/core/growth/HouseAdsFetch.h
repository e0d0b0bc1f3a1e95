// The house ads' downloads: one GET with no cache and no kept cookies, whose
// body counts only with status 200 and at most a given number of bytes (a
// larger body is cut off while it arrives). Redirects are followed only to
// addresses the caller allows, and the final address is handed back.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace nv::HouseAdsFetch {

struct Reply {
    QByteArray body;
    QUrl finalUrl;
    QString contentType; // lower case
};

struct Request {
    QUrl url;
    qint64 maxBytes = 0;
    int timeoutMs = 8000;
    QByteArray accept;                          // sent as Accept when not empty
    std::function<bool(const QUrl&)> redirects; // no redirect is followed without it
};

// `done` runs on the GUI thread unless `context` is gone; nothing for any failure.
void get(const Request& request, QObject* context, std::function<void(std::optional<Reply>)> done);

} // namespace nv::HouseAdsFetch
