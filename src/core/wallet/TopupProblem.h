// A refused top-up as the top-up sheet tells it: a title, a message, an
// optional second line (when a daily cap resets), at most one remedy, whether
// paying again is offered, whether the prices are to be reloaded, and the
// mascot picture beside it. Pure: made from the refusal and the moment.
#pragma once

#include "core/account/NVLegalRequired.h"
#include "core/money/MoneyCurrency.h"
#include "core/wallet/MoneyError.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <optional>
#include <variant>

namespace nv {

struct TopupProblem {
    struct Action {
        struct Agree {
            NVLegalRequired legal;
            bool operator==(const Agree&) const = default;
        };
        struct AgreePage {
            QUrl url;
            bool operator==(const AgreePage&) const = default;
        };
        struct CopyLink {
            QUrl url;
            bool operator==(const CopyLink&) const = default;
        };
        struct None {
            bool operator==(const None&) const = default;
        };
        std::variant<Agree, AgreePage, CopyLink, None> value = None{};

        bool operator==(const Action&) const = default;
    };

    static const QString kWorried;
    static const QString kReading;

    QString title;
    QString message;
    std::optional<QString> detail;
    Action action;
    bool retry = false;
    bool refreshPrices = false;
    QString art = kWorried;

    // The refusal codes that mean the wallet service was out of reach.
    static const QSet<QString>& networkCodes();

    static TopupProblem make(const MoneyError& error, const std::optional<MoneyCurrency>& currency,
                             const QString& language, const QDateTime& now,
                             const QTimeZone& zone = QTimeZone::systemTimeZone());
    // A page (checkout or terms) the desktop did not open: its link to copy.
    static TopupProblem browserFailed(const QUrl& url, const QString& language);
    // A moment against now: "HH:mm" on the same day, else "EEE d MMM, HH:mm", in English.
    static QString when(const QDateTime& date, const QDateTime& now, const QTimeZone& zone = QTimeZone::systemTimeZone());

    bool operator==(const TopupProblem&) const = default;
};

} // namespace nv
