// Whether the maker may send the account product e-mails (news and tips;
// receipts and sign-in codes always come). The choice lives on the server and
// is read and changed through the engine; a change moves the switch at once,
// goes back when the engine refuses, and ends in a toast. GUI thread only.
#pragma once

#include "core/account/EngineAccount.h"

#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class NVToastCenter;

class ProductEmailsDesk : public QObject {
    Q_OBJECT
public:
    struct Backend {
        // The account operation "product-emails" with its items and the gate's `note`.
        std::function<ControlReply(const Engine::Items&, bool note)> send;
        NVToastCenter* toasts = nullptr; // the shared centre when none
    };

    explicit ProductEmailsDesk(QObject* parent = nullptr);
    explicit ProductEmailsDesk(Backend backend, QObject* parent = nullptr);
    static ProductEmailsDesk& shared();

    const std::optional<bool>& optIn() const { return m_optIn; }
    bool saving() const { return m_saving; }
    qint64 generation() const { return m_generation; }

    void refresh(bool signedIn);
    void set(bool on);

    // The choice a reply states: top-level "opt_in", else inside "product_emails".
    static std::optional<bool> parse(const ControlReply& reply);

Q_SIGNALS:
    void changed();

private:
    Backend m_backend;
    std::optional<bool> m_optIn;
    bool m_saving = false;
    // Raised at sign-out: an answer for the account that left is dropped.
    qint64 m_generation = 0;
};

} // namespace nv
