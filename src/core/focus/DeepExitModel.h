// The exit panel of a running Deep Focus session: the main way out (a free
// cancel, a paid break, a line that none is sold, or nothing yet), the slow
// exit when its rules allow it, and the lines around them. A plain value;
// every decision about leaving a session is made here.
#pragma once

#include "core/focus/FocusReply.h"
#include "core/focus/V3DeepState.h"
#include "core/focus/V3Pricing.h"
#include "core/kit/V3Words.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <optional>
#include <variant>

namespace nv {

struct DeepExitModel {
    struct CancelStart {
        QString label;
        QString note;
        bool operator==(const CancelStart&) const = default;
    };
    struct EndNow {
        QString label;
        QString left;
        bool operator==(const EndNow&) const = default;
    };
    struct None {
        QString text;
        bool operator==(const None&) const = default;
    };
    struct Unknown {
        bool operator==(const Unknown&) const = default;
    };
    using Primary = std::variant<CancelStart, EndNow, None, Unknown>;

    struct Slow {
        QString title;
        std::optional<QString> reason;
        QString how;
        QString holdLabel;
        QString holdingLabel;
        QString confirmLabel;
        std::optional<QString> waitingLine;
        std::optional<QString> keepLabel;
        QString reasonCode;
        qint64 holdSeconds = 0;
        bool operator==(const Slow&) const = default;
    };

    struct Input {
        V3DeepSession session;
        std::optional<V3Pricing> pricing;
        QDateTime now;
        QTimeZone tz = QTimeZone::systemTimeZone();
        V3Words w;
        bool offline = false;
        bool payFailed = false;
        std::optional<qint64> wallet;
        bool reconnected = false;
        bool internetWorks = true;
        bool slowUsedToday = false;
    };

    // The reasons a slow exit may be offered for, in order.
    static const QStringList& reasonCodes();

    Primary primary = Unknown{};
    std::optional<Slow> slow;
    std::optional<QString> failure;
    QString endsLine;
    std::optional<QString> note;

    DeepExitModel() = default;
    explicit DeepExitModel(const Input& in);

    bool operator==(const DeepExitModel&) const = default;
};

namespace DeepToasts {
// The toast for a slow exit the engine (or this machine) refused.
QString slowRefused(const FocusReply& reply, const V3Words& w);
} // namespace DeepToasts

} // namespace nv
