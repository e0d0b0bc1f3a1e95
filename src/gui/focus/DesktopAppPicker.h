// The window in which a person picks one installed application to keep
// usable during Deep Focus: the applications the desktop lists in its
// application folders, by name and icon, with a search field. It gives the
// chosen entry's id; it reads the folders off the GUI thread.
#pragma once

#include "platform/DesktopApps.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QListWidget;

namespace nv {

class V3Button;

class DesktopAppPicker : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 420, kHeight = 480, kIcon = 24;

    // Reads the installed applications itself; tests give a list.
    explicit DesktopAppPicker(QWidget* parent = nullptr);
    DesktopAppPicker(const QList<platform::DesktopApps::Entry>& apps, QWidget* parent);

    // Opens the picker over `parent` and waits for the choice.
    static std::optional<QString> choose(QWidget* parent);

    void setApps(const QList<platform::DesktopApps::Entry>& apps);
    std::optional<QString> chosen() const;
    QLineEdit* search() const { return m_search; }
    QListWidget* list() const { return m_list; }
    V3Button* chooseButton() const { return m_choose; }
    // The names shown now, in order.
    QStringList shownNames() const;

protected:
    // Up and Down move through the list from the search field; Return takes the one marked.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void filter();

    QList<platform::DesktopApps::Entry> m_apps;
    QLineEdit* m_search = nullptr;
    QListWidget* m_list = nullptr;
    V3Button* m_choose = nullptr;
};

} // namespace nv
