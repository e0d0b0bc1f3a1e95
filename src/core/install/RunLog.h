// Follows the log of a root run while it grows. Hands on the new text for the
// person watching, and at the end reads the exit line that only the script's
// own end writes. The command's output shares the log, so a marker that the
// command itself printed must neither end the run early nor decide its result:
// the exit code comes only from the log's very end, and marker text is never
// shown.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

namespace nv {

class RunLog {
public:
    explicit RunLog(QString path);

    // Reads what was added since the last call. Gives the new text for the
    // user; empty when nothing new (or only a possible marker) arrived.
    QString drain();
    // After the run: the text held back in case it was the start of a marker.
    QString finish();

    QByteArray bytes() const { return m_bytes; }
    // The whole log for the user, without marker text.
    QString text() const;
    // The exit code on the log's last line, when the script's end wrote one.
    std::optional<int> exitCode() const { return exitCodeOf(m_bytes); }

    static std::optional<int> exitCodeOf(const QByteArray& log);
    // `text` without marker text. When `held` is given, a trailing piece that
    // may still become a marker is moved there instead of being returned.
    static QString withoutMarkers(const QString& text, QString* held = nullptr);

private:
    QString m_path;
    qint64 m_offset = 0;
    QByteArray m_bytes;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_held;
};

} // namespace nv
