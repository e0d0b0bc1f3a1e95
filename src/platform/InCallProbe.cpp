/*
 * Finds processes that hold capture devices or streams, from two separate sources that each give a
 * set of process ids. One path walks a proc tree and tests each handle's link target against
 * device path patterns; the other reads ids out of text the caller supplies. Neither keeps results
 * between calls, so a caller can unite both sets.
 */
#include "platform/InCallProbe.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>


namespace nv::platform::InCallProbe {

namespace {
constexpr int kMaxPactlBytes = 4 * 1024 * 1024;
constexpr int kMaxHandles = 4096;
} // namespace

bool isCaptureDevice(const QString& target)
{
    static const QRegularExpression video(QStringLiteral("\\A/dev/video[0-9]+\\z"));
    // The final c marks capture: /dev/snd/pcmC0D0c matches, while the playback node pcmC0D0p does
    // not.
    static const QRegularExpression capture(QStringLiteral("\\A/dev/snd/pcmC[0-9]+D[0-9]+c\\z"));
    return video.match(target).hasMatch() || capture.match(target).hasMatch();
}

QSet<qint64> deviceHolders(const QString& procRoot, uint uid)
{
    QSet<qint64> out;
    const QStringList pids = QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : pids) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (!number || pid <= 0)
            continue;
        const QString dir = procRoot + QLatin1Char('/') + name;
        if (QFileInfo(dir).ownerId() != uid)
            continue;
        // System is needed because the handles link to device nodes, which QDir otherwise leaves
        // out.
        const QFileInfoList handles = QDir(dir + QStringLiteral("/fd")).entryInfoList(QDir::System | QDir::Files |
                                                                                       QDir::NoDotAndDotDot);
        int seen = 0;
        for (const QFileInfo& fd : handles) {
            if (++seen > kMaxHandles)
                break;
            if (fd.isSymLink() && isCaptureDevice(fd.symLinkTarget())) {
                out.insert(pid);
                break;
            }
        }
    }
    return out;
}

QSet<qint64> pactlCapturers(const QByteArray& listing)
{
    // Each stream lists its properties; the owner is application.process.id.
    static const QRegularExpression pidLine(QStringLiteral("^\\s*application\\.process\\.id\\s*=\\s*\"([0-9]{1,10})\"\\s*$"),
                                            QRegularExpression::MultilineOption);
    QSet<qint64> out;
    // An id cut off by the size limit lacks its closing quote and so does not match.
    auto it = pidLine.globalMatch(QString::fromUtf8(listing.left(kMaxPactlBytes)));
    while (it.hasNext()) {
        // At most ten digits reach this conversion, so it cannot overflow.
        const qint64 pid = it.next().captured(1).toLongLong();
        if (pid > 0)
            out.insert(pid);
    }
    return out;
}

} // namespace nv::platform::InCallProbe
