// The settings page's four questions: signing out, removing a device from
// the account, the before-you-go sheet and the removal question. Sections
// only ask; the page shows one question at a time and carries out the
// answer. A question closes when the page goes.
#pragma once

#include "core/display/NVDevice.h"
#include "core/install/EngineInstall.h"
#include "gui/kit/NVQuestionBox.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

namespace nv {

class AccountStore;
class GuardState;
class NVToastCenter;
class SettingsActions;

class SettingsConfirmations : public QObject {
    Q_OBJECT
public:
    SettingsConfirmations(GuardState& state, SettingsActions& actions, AccountStore& store, NVToastCenter& toasts,
                          QWidget* page);

    void askSignOut();
    void askRemoveDevice(const NVDevice& device);
    // The removal section's choice: a request opens the before-you-go sheet
    // first; every other step goes to the removal question.
    void askRemoval(Engine::UninstallAction action);

    // The question or sheet shown now, if any.
    QDialog* shown() const { return m_shown; }
    const std::optional<Engine::UninstallAction>& uninstallQuestion() const { return m_uninstall; }
    // The device whose removal is being asked, while it is.
    const std::optional<NVDevice>& confirmRemove() const { return m_remove; }

    static QString uninstallTitle(Engine::UninstallAction action);

private:
    NVQuestionBox* question(const QString& title, const QString& text, const QString& yes, const QString& no,
                          NVQuestionBox::Default answer = NVQuestionBox::Default::go);
    void show(QDialog* dialog);
    void beforeYouGo();
    void removed(const NVDevice& device, const std::optional<QString>& failure);

    GuardState& m_state;
    SettingsActions& m_actions;
    AccountStore& m_store;
    NVToastCenter& m_toasts;
    QWidget* m_page;
    QPointer<QDialog> m_shown;
    std::optional<Engine::UninstallAction> m_uninstall;
    std::optional<NVDevice> m_remove;
};

} // namespace nv
