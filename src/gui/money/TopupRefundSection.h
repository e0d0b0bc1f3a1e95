// The refunds section of the spending-limits sheet: for a signed-in account,
// the recent real-money top-ups that may be given back, each refunded after a
// confirmation, the steps for top-ups bought through an app store, and the
// account's wallet page on the web. Drawn afresh from its desk whenever the
// desk, the account or the language changes; it keeps nothing of its own.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace nv {

class GuardState;
class NVSettingsSection;
class TopupRefundDesk;
struct NVRefundTopup;
struct NVStoreRefund;

class TopupRefundSection : public QWidget {
    Q_OBJECT
public:
    // The account's wallet page on the web.
    static QUrl webPage();

    TopupRefundSection(GuardState& state, TopupRefundDesk& desk, QWidget* parent = nullptr,
                       std::function<QDateTime()> now = {});

    NVSettingsSection* section() const { return m_section; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool shows() const;
    void follow();
    void rebuild();
    void addPhaseRow(const QString& title, QWidget* beside);
    void addTopup(const NVRefundTopup& topup, QWidget* into);
    void addStore(const NVStoreRefund& store, QWidget* into);
    QWidget* webButton(QWidget* parent);

    GuardState& m_state;
    TopupRefundDesk& m_desk;
    std::function<QDateTime()> m_now;
    NVSettingsSection* m_section = nullptr;
    bool m_linked = false;
};

} // namespace nv
