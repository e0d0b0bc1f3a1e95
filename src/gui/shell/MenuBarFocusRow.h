// The Focus Lock section of the menu-bar panel: until when the lock runs,
// or the plain Focus Lock name, and a button that asks the main window for
// the Focus Lock sheet (to lock, or to lock longer).
#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace nv {

class NVButton;

class MenuBarFocusRow : public QWidget {
    Q_OBJECT
public:
    MenuBarFocusRow(bool stacked, std::function<void()> onLock, QWidget* parent = nullptr);
    void update(const std::optional<QDateTime>& lockEnd);

    QLabel* text() const { return m_text; }
    NVButton* button() const { return m_button; }

private:
    QLabel* m_text;
    NVButton* m_button;
};

} // namespace nv
