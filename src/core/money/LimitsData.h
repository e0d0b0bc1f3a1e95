// The spending-limits section's content: a row for the day and one for the
// month, each with the limit in force, the amounts the server lets the
// person choose and a raise that waits, then the note and the title.
#pragma once

#include "core/money/WalletInfo.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct LimitsData {
    struct Choice {
        qint64 minor = 0;
        QString text;
        bool selected = false;
        bool operator==(const Choice&) const = default;
    };
    struct Row {
        QString title;
        QString current;
        QList<Choice> choices;
        std::optional<QString> pending;
        bool operator==(const Row&) const = default;
    };

    Row day;
    Row month;
    QString note;
    QString title;

    static LimitsData make(const WalletInfo& wallet, const QString& language);

    bool operator==(const LimitsData&) const = default;
};

} // namespace nv
