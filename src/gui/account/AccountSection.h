// The settings' account sections at their least: the account line (what this
// computer knows of the account's phone and e-mail) with Change e-mail and
// Delete account, and the account's devices, each with Rename. Each opens its
// sheet; the e-mail sheet comes from the e-mail desk's presenter.
#pragma once

#include <QPointer>
#include <QWidget>

class QDialog;
class QVBoxLayout;

namespace nv {

class AccountStore;
class AddEmailDesk;
class GuardState;
class NVButton;
class NVToastCenter;

class AccountSection : public QWidget {
    Q_OBJECT
public:
    AccountSection(GuardState& state, AddEmailDesk& email, QWidget* parent = nullptr);
    NVButton* button(const QString& name) const;
    QDialog* openSheet() const { return m_sheet; }
    void openDelete();

private:
    void rebuild();

    GuardState& m_state;
    AddEmailDesk& m_email;
    QVBoxLayout* m_rows;
    bool m_linked = false;
    bool m_built = false;
    QPointer<QDialog> m_sheet;
};

class AccountDevicesSection : public QWidget {
    Q_OBJECT
public:
    AccountDevicesSection(GuardState& state, AccountStore& store, NVToastCenter& toasts, QWidget* parent = nullptr);
    NVButton* renameButton(const QString& deviceId) const;
    QDialog* openSheet() const { return m_sheet; }
    void openRename(const QString& deviceId);

protected:
    bool event(QEvent* event) override;

private:
    void rebuild();

    GuardState& m_state;
    AccountStore& m_store;
    NVToastCenter& m_toasts;
    QVBoxLayout* m_rows;
    bool m_loaded = false;
    QPointer<QDialog> m_sheet;
};

} // namespace nv
