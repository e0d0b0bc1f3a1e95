// The spend notice as shown: what is bought and what it costs, the wallet
// before and after, the month so far, the buttons' words, and when the yes
// button unlocks and the offer lapses on both clocks. Where the notice
// stands (NVNoticePhase) and what a settled spend shows (NVReceipt) go with it.
// Every text is already in the person's language.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

namespace nv {

struct NVNoticeModel {
    enum class Kind { minutes, pass, breakEarly };

    struct Row {
        QString key;
        QString text;
        QString figure;
        std::optional<QString> struck;
        std::optional<QString> spoken;
        bool operator==(const Row&) const = default;
    };

    QString reference;
    QString title;
    QString text;
    Kind kind = Kind::minutes;
    bool fromWallet = true;
    QString price;
    QString badge;
    QList<Row> rows;
    std::optional<QString> payVia;
    QString noLabel;
    QString foot;
    std::optional<QUrl> refundURL;
    QDateTime unlockAt;
    QDateTime expiresAt;
    qint64 warningSeconds = 5;
    std::optional<double> unlockUptime;
    std::optional<double> expiresUptime;

    bool operator==(const NVNoticeModel&) const = default;
};

struct NVReceipt {
    QString title;
    QString text;
    QString money;
    std::optional<QString> ref;
    bool operator==(const NVReceipt&) const = default;
};

struct NVNoticePhase {
    struct Question {
        bool operator==(const Question&) const = default;
    };
    struct Spending {
        bool operator==(const Spending&) const = default;
    };
    struct Spent {
        NVReceipt receipt;
        bool operator==(const Spent&) const = default;
    };
    struct Failed {
        QString text;
        bool askAgain = false;
        bool operator==(const Failed&) const = default;
    };
    std::variant<Question, Spending, Spent, Failed> value;

    static NVNoticePhase question() { return {Question{}}; }
    static NVNoticePhase spending() { return {Spending{}}; }
    static NVNoticePhase spent(NVReceipt receipt) { return {Spent{std::move(receipt)}}; }
    static NVNoticePhase failed(QString text, bool askAgain) { return {Failed{std::move(text), askAgain}}; }

    bool isQuestion() const { return std::holds_alternative<Question>(value); }
    bool operator==(const NVNoticePhase&) const = default;
};

} // namespace nv
