// The server's prompt for the focus wallet, relayed by the engine: the top-up
// sheet with its buttons and offers, and the keep banner.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct V3PromptState {
    struct Button {
        QString id;
        QString text;
        bool operator==(const Button&) const = default;
    };
    struct Offer {
        QString item;
        qint64 amountMinor = 0;
        bool operator==(const Offer&) const = default;
    };
    struct Sheet {
        bool show = false;
        QString mode = QStringLiteral("optin");
        QList<Button> buttons;
        QList<Offer> offers;
        qint64 firstBonusMinor = 0;
        QStringList spendable;
        bool operator==(const Sheet&) const = default;
    };
    struct Banner {
        bool show = false;
        QString item = QStringLiteral("topup.1");
        qint64 amountMinor = 0;
        qint64 day = 0;
        qint64 daysUsed = 0;
        qint64 maxDays = 3;
        bool operator==(const Banner&) const = default;
    };

    Sheet sheet;
    Banner banner;
    std::optional<QString> endedReason;

    // From a reply's "prompt" member when that is an object, else the reply;
    // what is missing keeps the starting value.
    static V3PromptState from(const QJsonObject& reply);

    bool operator==(const V3PromptState&) const = default;
};

} // namespace nv
