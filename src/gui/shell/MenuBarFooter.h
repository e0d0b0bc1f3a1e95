// The end of the menu-bar panel: the alert lines that apply (engine not
// answering, a device without protection, an update ready), then the open
// button and the "more" menu with open, settings and quit.
#pragma once

#include "core/shell/MenuBarPanelFacts.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;
class QVBoxLayout;

namespace nv {

class NVMoreButton;

class MenuBarFooter : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> open;
        std::function<void()> settings;
        std::function<void()> quit;
    };
    explicit MenuBarFooter(Actions actions, QWidget* parent = nullptr);
    void update(const QList<MenuBarPanelFacts::Alert>& alerts);

    NVMoreButton* more() const { return m_more; }
    QMenu* menu() const;
    // The alert texts shown, in order.
    QStringList alertTexts() const;

private:
    Actions m_actions;
    QVBoxLayout* m_alerts;
    NVMoreButton* m_more;
    std::optional<QList<MenuBarPanelFacts::Alert>> m_shown;
};

} // namespace nv
