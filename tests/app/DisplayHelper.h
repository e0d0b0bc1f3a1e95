// This test program run again as a program of its own on a test's X display:
// one test of it (the helper, by its role) shows windows there and goes on
// only when the test tells it to, line by line, so a test puts its own steps
// (a drag, a minimise) between the program's in an order no timing decides.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace nv::test {

class XServer;

class DisplayHelper {
public:
    // Runs the test `test` ("Suite.Name") of this program on `x`'s display, in `role`.
    DisplayHelper(const XServer& x, const QString& role, const QString& test);
    ~DisplayHelper();
    bool started() const { return m_started; }
    // Waits until the helper has said `word` on a line of its own, up to `ms`.
    bool waitFor(const QByteArray& word, int ms = 30000);
    // Tells the helper to go on.
    bool tell(const QByteArray& line = "go");
    // Tells the helper its last step is done; whether it then ended passing its test, within `ms`.
    bool passes(int ms = 30000);
    const QByteArray& said() const { return m_said; }

    // Inside the helper: the role it plays; empty in the test itself.
    static QString role();
    // Inside the helper: says `word` on a line of its own.
    static void say(const QByteArray& word);
    // Inside the helper: waits for the test's next line without running the
    // event loop, so what the display sends meanwhile stays unread.
    static QByteArray awaitTold();
    // Inside the helper: runs the event loop until the test's next line, up to `ms`.
    static bool runUntilTold(int ms = 60000);

private:
    QProcess m_helper;
    QByteArray m_said;
    bool m_started = false;
};

} // namespace nv::test
