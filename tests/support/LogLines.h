// Collects the log lines of one category while it lives (the message handler is process-wide).
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace nv::test {

// Gathers matching messages through a static handler put in by the constructor and replaced by the
// previous one in the destructor. A Qt message handler is a plain function with no object behind
// it, so category, lines and mutex are static, and two collectors must not live at the same time.
class LogLines {
public:
    explicit LogLines(QByteArray category)
    {
        QMutexLocker locker(&lock());
        state().category = std::move(category);
        state().lines.clear();
        m_previous = qInstallMessageHandler(&LogLines::handle);
    }
    ~LogLines() { qInstallMessageHandler(m_previous); }

    QStringList lines() const
    {
        QMutexLocker locker(&lock());
        return state().lines;
    }

private:
    struct State {
        QByteArray category;
        QStringList lines;
    };
    static State& state()
    {
        static State s;
        return s;
    }
    static QMutex& lock()
    {
        static QMutex m;
        return m;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        QMutexLocker locker(&lock());
        // The category pointer may be null. A message that does not match is dropped, not passed
        // on.
        if (context.category && state().category == context.category)
            state().lines.append(message);
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace nv::test
