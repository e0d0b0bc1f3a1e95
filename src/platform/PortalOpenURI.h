// One request to the desktop portal's OpenURI: the portal answers on a
// request object of its own, whose Response says whether the address was
// handed to a program (0) or not (the person cancelled the chooser, or
// nothing can open it). Lives until it has answered once.
#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <functional>

namespace nv::platform {

class PortalOpenURI final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kService = "org.freedesktop.portal.Desktop";

    // Whether the portal answers on this session bus.
    static bool available();
    // Asks the portal; `done` hears whether something opened the address.
    static void open(const QUrl& url, std::function<void(bool opened)> done);

private Q_SLOTS:
    void response(uint code, const QVariantMap& results);

private:
    explicit PortalOpenURI(std::function<void(bool)> done);
    void finish(bool opened);

    std::function<void(bool)> m_done;
    QString m_path;
};

} // namespace nv::platform
