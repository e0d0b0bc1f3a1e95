// The programs that own a capture stream of the sound server (a microphone
// in use), followed while asked: one `pactl subscribe` runs and the streams
// are listed again only when it reports a change to them, never on a timer.
// Without pactl nobody owns a stream. Lives on the GUI thread; `owners()`
// may be read from any thread.
#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QString>

namespace nv::platform {

class CaptureStreams : public QObject {
    Q_OBJECT
public:
    static CaptureStreams& shared();
    // `pactl`: the program's path; empty when it is not installed.
    explicit CaptureStreams(QString pactl, QObject* parent = nullptr);
    ~CaptureStreams() override;

    void follow(bool on);
    bool following() const { return m_following; }
    QSet<qint64> owners() const;
    // How many programs it has started, for tests.
    int started() const { return m_started; }

Q_SIGNALS:
    void changed();

private:
    void list();
    void heard();
    QProcess* run(const QStringList& arguments);

    QString m_pactl;
    bool m_following = false;
    QPointer<QProcess> m_subscribe;
    QPointer<QProcess> m_listing;
    bool m_listAgain = false;
    int m_started = 0;
    mutable QMutex m_lock;
    QSet<qint64> m_owners;
};

} // namespace nv::platform
