#include "core/install/RootScriptDialect.h"

#include "core/install/TreeDigestFunctions.h"

namespace nv {

RootScriptDialect RootScriptDialect::forLinux()
{
    RootScriptDialect d;
    d.rootHome = QStringLiteral("/root");
    d.lang = QStringLiteral("C.UTF-8");
    d.logBase = QStringLiteral("/var/log");
    d.privateBase = QStringLiteral("/tmp");
    d.rootOwner = QStringLiteral("root:root");
    d.mkdir = QStringLiteral("/bin/mkdir");
    d.chown = QStringLiteral("/bin/chown");
    d.chmod = QStringLiteral("/bin/chmod");
    d.find = QStringLiteral("/usr/bin/find");
    d.mktemp = QStringLiteral("/bin/mktemp");
    d.rm = QStringLiteral("/bin/rm");
    d.copyFile = QStringLiteral("/bin/cp -P");
    d.copyTree = QStringLiteral("/bin/cp -R -P --preserve=mode");
    d.stripAcls = QStringLiteral("/usr/bin/setfacl -R -b");
    d.sha256 = QStringLiteral("/usr/bin/sha256sum");
    d.cut = QStringLiteral("/usr/bin/cut");
    d.ownerAndMode = QStringLiteral("/usr/bin/stat -c '%U %a'");
    d.treeFunction = QString::fromUtf8(kTreeDigestFunctionLinux).trimmed();
    return d;
}

RootScriptDialect RootScriptDialect::forMacos()
{
    RootScriptDialect d;
    d.rootHome = QStringLiteral("/var/root");
    d.lang = QStringLiteral("en_US.UTF-8");
    d.logBase = QStringLiteral("/private/var/log");
    d.privateBase = QStringLiteral("/private/tmp");
    d.rootOwner = QStringLiteral("root:wheel");
    d.mkdir = QStringLiteral("/bin/mkdir");
    d.chown = QStringLiteral("/usr/sbin/chown");
    d.chmod = QStringLiteral("/bin/chmod");
    d.find = QStringLiteral("/usr/bin/find");
    d.mktemp = QStringLiteral("/usr/bin/mktemp");
    d.rm = QStringLiteral("/bin/rm");
    d.copyFile = QStringLiteral("/bin/cp -R -P -X");
    d.copyTree = QStringLiteral("/bin/cp -R -P");
    d.stripAcls = QStringLiteral("/bin/chmod -R -N");
    d.sha256 = QStringLiteral("/usr/bin/shasum -a 256");
    d.cut = QStringLiteral("/usr/bin/cut");
    d.ownerAndMode = QStringLiteral("/usr/bin/stat -f '%Su %Lp'");
    d.treeFunction = QString::fromUtf8(kTreeDigestFunctionMacos).trimmed();
    return d;
}

QString RootScriptDialect::cleanShell() const
{
    return QStringLiteral("exec /usr/bin/env -i PATH=") + kRootPath + QStringLiteral(" HOME=") + rootHome
        + QStringLiteral(" LANG=") + lang + QStringLiteral(" /bin/sh -c ");
}

RootScriptDialect RootScriptDialect::host()
{
#ifdef Q_OS_MACOS
    return forMacos();
#else
    return forLinux();
#endif
}

} // namespace nv
