#include "tools/engine-sim/MakerServer.h"

#include <QDir>
#include <QSaveFile>

namespace nv::sim::MakerServer {

bool writeKeys(const QString& dir, const QByteArray& keySet, QString* error)
{
    QSaveFile file(QDir(dir).filePath(QStringLiteral("server-keys.json")));
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(keySet);
        if (file.commit())
            return true;
    }
    if (error)
        *error = QStringLiteral("could not write the server's keys into %1: %2").arg(dir, file.errorString());
    return false;
}

void serve(PackServer& server)
{
    PackServer::Reply page;
    page.contentType = "text/html; charset=utf-8";
    page.body = "<!doctype html><html lang=\"en\"><meta charset=\"utf-8\"><title>Norvale checkout</title>"
                "<body style=\"font-family:sans-serif;max-width:32em;margin:4em auto\">"
                "<h1>Checkout</h1><p>This checkout belongs to the engine stand-in: nothing is charged. "
                "The top-up counts as paid a few seconds after this page opened.</p>"
                "<p>Go back to Norvale to see it arrive.</p></body></html>";
    server.setReply(QStringLiteral("checkout/"), page);
}

} // namespace nv::sim::MakerServer
