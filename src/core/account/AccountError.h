// A failed account, sign-in, wallet or engine operation as the screens get it:
// a snake-case code and a finished sentence in the current language, with the
// tries and waiting times the server gave.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace nv {

struct AccountError {
    QString code;
    QString message;
    std::optional<qint64> triesLeft;
    std::optional<double> retryIn;    // seconds
    std::optional<double> retryInMs;  // the same wait, as the server gave it in milliseconds
    std::optional<QString> otherChannel;

    // The code's own sentence when the table knows it, else the server's text,
    // else a generic sentence naming the code. Offline codes always read as
    // offline. No detail fields.
    static AccountError make(const QString& code, const std::optional<QString>& server = std::nullopt);

    // The wording of a rate limit, for code requests or for anything else.
    static QString rateLimitedMessage(std::optional<double> retryAfter, bool sendingCode, const QDateTime& now);

    // Codes whose sentence is always the offline one.
    static bool isOfflineCode(const QString& code);

    bool operator==(const AccountError&) const = default;
};

} // namespace nv
