/*
 * Puts the server's key set into the engine folder and equips a PackServer with a feedback handler
 * and a checkout page. Files in that folder are looked up at each feedback request, so the outcome
 * can be switched while the server runs.
 */
#include "tools/engine-sim/MakerServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace nv::sim::MakerServer {

bool writeKeys(const QString& dir, const QByteArray& keySet, QString* error)
{
    // Written to a temporary file that commit() renames, so a reader never meets half a key set. A
    // failed write makes commit() return false, which is why write() is not checked itself.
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

void serve(PackServer& server, const QString& dir)
{
    // The folder is captured by value, since the handler outlives this call.
    server.setHandler(QStringLiteral("/norvale/feedback"), [dir](const PackServer::Asked& asked) {
        const QDir folder(dir);
        if (asked.method != "POST" || QFileInfo::exists(folder.filePath(kFeedbackDownFile)))
            return PackServer::Reply{503, R"({"error":"Try again later."})", {}};
        QFile kept(folder.filePath(kFeedbackFile));
        // The compact form has no line breaks, which keeps one item to a line.
        if (dir.isEmpty() || !kept.open(QIODevice::Append)
            || kept.write(QJsonDocument::fromJson(asked.body).toJson(QJsonDocument::Compact) + '\n') < 0)
            return PackServer::Reply{500, R"({"error":"Not kept."})", {}};
        return PackServer::Reply{200, "{}", {}};
    });
    PackServer::Reply page;
    page.contentType = "text/html; charset=utf-8";
    page.body = "<!doctype html><html lang=\"en\"><meta charset=\"utf-8\"><title>Norvale checkout</title>"
                "<body style=\"font-family:sans-serif;max-width:32em;margin:4em auto\">"
                "<h1>Checkout</h1><p>This checkout belongs to the engine stand-in: nothing is charged. "
                "The top-up counts as paid a few seconds after this page opened.</p>"
                "<p><a href=\"norvale://wallet\">Back to Norvale</a> to see it arrive.</p></body></html>";
    // The trailing slash makes the page answer whatever follows "checkout/".
    server.setReply(QStringLiteral("checkout/"), page);
}

} // namespace nv::sim::MakerServer
