// When updated terms or privacy notice are to be agreed to: the record the
// engine's legal view requires, whether its sheet is shown, the agreement
// saved on the account, and "not now" for the rest of the run. GUI thread only.
#pragma once

#include "core/account/NVLegalRequired.h"
#include "core/engine/ControlReply.h"

#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

namespace nv {

class LegalUpdateDesk : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kLegalVersion = 36;
    static constexpr int kAskDelayMs = 1200;

    struct Setup {
        std::function<ControlReply(const QMap<QString, QString>& items)> accept; // any thread
        std::function<qint64()> engineVersion;
        // Asks the engine for its legal view and hands it back (nothing when skipped).
        std::function<void(std::function<void(const std::optional<QJsonObject>&)>)> refreshLegal;
        std::function<bool()> linked;
        std::function<bool()> windowFree; // no other sheet holds the window
        std::function<void(const QString& lead, const QString& text)> toast;
    };

    explicit LegalUpdateDesk(Setup setup = {}, QObject* parent = nullptr);
    static LegalUpdateDesk& shared();
    // The application's ties: whether the account is linked, the window is free, and how a toast shows.
    void setWindow(std::function<bool()> linked, std::function<bool()> windowFree,
                   std::function<void(const QString&, const QString&)> toast);

    const std::optional<NVLegalRequired>& required() const { return m_required; }
    const std::optional<NVLegalRequired>& presented() const { return m_presented; }
    bool accepting() const { return m_accepting; }
    const std::optional<QString>& error() const { return m_error; }

    void took(const std::optional<NVLegalRequired>& required);
    // Reads the legal view again, then considers showing its record 1.2 s later.
    void ask();
    void considerShowing(int afterMs);
    // The person asked to agree to this record: it shows now, whatever "not now" said before.
    void present(const NVLegalRequired& legal);
    void agree();
    void notNowPressed();
    // Cancels a pending showing and withdraws the sheet, for a sheet that needs the window.
    void stepAside();
    // The presenter closed the sheet by other means.
    void dismissed();

Q_SIGNALS:
    void changed();

private:
    void show();

    Setup m_setup;
    std::optional<NVLegalRequired> m_required;
    std::optional<NVLegalRequired> m_presented;
    bool m_accepting = false;
    std::optional<QString> m_error;
    QSet<QString> m_notNow;
    QTimer m_pending;
};

} // namespace nv
