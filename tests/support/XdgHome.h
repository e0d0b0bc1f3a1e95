// Points the XDG application folders at a temporary home for one test, with
// desktop entries the test writes into "home" or "system".
#pragma once

#include "support/TempDir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace nv::test {

class XdgHome {
public:
    XdgHome()
        : m_oldHome(qgetenv("XDG_DATA_HOME"))
        , m_oldDirs(qgetenv("XDG_DATA_DIRS"))
    {
        QDir(m_dir.path()).mkpath("home/applications");
        QDir(m_dir.path()).mkpath("system/applications");
        qputenv("XDG_DATA_HOME", (m_dir.path() + "/home").toUtf8());
        qputenv("XDG_DATA_DIRS", (m_dir.path() + "/system").toUtf8());
    }
    ~XdgHome()
    {
        qputenv("XDG_DATA_HOME", m_oldHome);
        qputenv("XDG_DATA_DIRS", m_oldDirs);
    }
    void entry(const QString& where, const QString& id, const QByteArray& body)
    {
        QFile f(m_dir.path() + "/" + where + "/applications/" + id + ".desktop");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }

private:
    TempDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldDirs;
};


} // namespace nv::test
