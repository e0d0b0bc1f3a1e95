// The support operations, every one an account operation the engine relays to
// the maker's server. Each blocks until the engine answers (35 seconds at
// most), so callers run them off the GUI thread.
#pragma once

#include "core/account/AccountError.h"
#include "core/base/Result.h"
#include "core/engine/ControlReply.h"
#include "core/support/NVSupportTopic.h"
#include "core/support/NVTicket.h"

#include <functional>
#include <memory>

namespace nv {

template <typename T>
using SupportResult = Result<T, AccountError>;

class SupportBackend {
public:
    struct Topics {
        QList<NVSupportTopic> topics;
        std::optional<qint64> hours;
        bool operator==(const Topics&) const = default;
    };
    struct Created {
        NVTicket ticket;
        std::optional<qint64> hours;
        bool operator==(const Created&) const = default;
    };

    virtual ~SupportBackend();
    virtual SupportResult<Topics> topics() const = 0;
    virtual SupportResult<QList<NVTicket>> tickets() const = 0;
    virtual SupportResult<Created> create(const QString& topic, const QString& text,
                                          const std::optional<QString>& email, const QString& language) const = 0;
    virtual SupportResult<NVTicket> reply(const QString& ticket, const QString& text) const = 0;

    // "reply_within_hours" as whole hours; nothing when it does not read or does not fit.
    static std::optional<qint64> hoursIn(const QJsonObject& reply);
};

class LiveSupportBackend final : public SupportBackend {
public:
    using Send = std::function<ControlReply(const QString& op, const QMap<QString, QString>& items)>;
    // The default sends through the engine's account gate, offering failures to diagnostics.
    explicit LiveSupportBackend(Send send = {});

    SupportResult<Topics> topics() const override;
    SupportResult<QList<NVTicket>> tickets() const override;
    SupportResult<Created> create(const QString& topic, const QString& text, const std::optional<QString>& email,
                                  const QString& language) const override;
    SupportResult<NVTicket> reply(const QString& ticket, const QString& text) const override;

private:
    Send m_send;
};

} // namespace nv
