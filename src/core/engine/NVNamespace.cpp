/*
 * Gathers the product's fixed names and paths in one table, which can be printed as JSON from the
 * command line. all() builds the table afresh on each call, json() turns it into an object, and
 * printIfAsked() writes that out and ends the process. The remaining functions check for a regular
 * file and locate the uninstall script.
 */
#include "core/engine/NVNamespace.h"

#include "core/base/EnginePaths.h"
#include "core/base/JsonText.h"
#include "core/base/StartFlag.h"
#include "core/engine/EngineWire.h"

#include <QFile>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

namespace nv::NVNamespace {

namespace {
// The table's token and data paths are built from this, so they move along with it.
const QString kEngineDir = QStringLiteral("/usr/local/norvale");
const QString kUninstallCommand = QStringLiteral("/usr/local/bin/norvale-uninstall");
} // namespace

QString updateFeedPath()
{
    return QStringLiteral("/v1/releases/linux/") + channel + QStringLiteral("/latest.json");
}

QMap<QString, QString> all()
{
    return {
        {QStringLiteral("channel"), channel},
        {QStringLiteral("app_name"), QStringLiteral("Norvale")},
        {QStringLiteral("bundle_id"), bundleId},
        {QStringLiteral("engine_dir"), kEngineDir},
        {QStringLiteral("proxy_port"), QString::number(EngineWire::defaultPort)},
        {QStringLiteral("uninstall_command"), kUninstallCommand},
        {QStringLiteral("installer_name"), QStringLiteral("norvale-install.sh")},
        {QStringLiteral("url_scheme"), QStringLiteral("norvale")},
        {QStringLiteral("app_group"), QStringLiteral("group.") + bundleId},
        {QStringLiteral("widget_kind"), bundleId + QStringLiteral(".today")},
        {QStringLiteral("certificate_name"), QStringLiteral("Norvale Local Filter")},
        {QStringLiteral("app_token"), kEngineDir + QStringLiteral("/app-token")},
        {QStringLiteral("update_feed_path"), updateFeedPath()},
        {QStringLiteral("engine_user"), QString::fromLatin1(EngineWire::engineUser)},
        {QStringLiteral("engine_data_dir"), kEngineDir + QStringLiteral("/data")},
    };
}

QByteArray json()
{
    QJsonObject object;
    // Kept in a local because all() returns a new map each time; begin() and end() from two calls
    // would belong to different maps.
    const auto table = all();
    for (auto it = table.begin(); it != table.end(); ++it)
        object.insert(it.key(), it.value());
    return JsonText::write(object);
}

// Comes back only when the flag is absent. Otherwise it exits with status 0 without destroying the
// callers' local objects, so it belongs ahead of work that needs cleaning up.
void printIfAsked(int argc, const char* const* argv)
{
    if (!StartFlag::given(argc, argv, "--print-namespace"))
        return;
    QByteArray text = json();
    // Whoever reads the output still gets a JSON object when writing the table gave nothing.
    if (text.isEmpty())
        text = "{}";
    text += '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    std::exit(0);
}

bool isRegularFile(const QString& path)
{
    struct stat info {};
    // lstat() looks at the link itself, so a link to a regular file gives false, as do a folder, a
    // missing path and an empty one.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISREG(info.st_mode);
}

QString uninstallScript()
{
    // Takes what follows the last slash, "norvale-uninstall", so the script is
    // "norvale-uninstall.sh" in the folder EnginePaths gives, not beside the command.
    const QString name = kUninstallCommand.mid(kUninstallCommand.lastIndexOf(u'/') + 1);
    return EnginePaths::current().file(name + QStringLiteral(".sh"));
}

} // namespace nv::NVNamespace
