// The Deep Focus screen: one frameless window covering a whole screen while
// a session runs, with the session's end, the running session's exit
// choices (the exit panel, which another part of the application gives),
// the allowed applications with a button to open each, and, where the
// desktop lets no program hide others, a line that says so. Inside it,
// Space, Return and keypad Enter work as the slow exit's hold button while
// a slow-exit section listens to them; otherwise keys pass as usual.
#pragma once

#include "core/focus/V3DeepState.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace nv {

class FocusText;
class V3Button;

class DeepTakeoverWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kColumn = 520, kSpacing = 16;

    // The running session's exit choices, made inside the takeover with the
    // hold keys on; the place stays empty while no part gives one.
    using ExitPanel = std::function<QWidget*(QWidget* parent)>;
    static void setExitPanel(ExitPanel panel);

    struct App {
        QString id;
        QString name;
        bool operator==(const App&) const = default;
    };
    using OpenApp = std::function<void(const QString& id)>;

    DeepTakeoverWindow(bool canHide, OpenApp openApp, QWidget* parent = nullptr);

    void setSession(const V3DeepState& deep, const QList<App>& apps);
    QWidget* exitPanel() const { return m_exitPanel; }
    const QList<V3Button*>& openButtons() const { return m_open; }
    FocusText* endLine() const { return m_end; }
    FocusText* waylandLine() const { return m_wayland; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    bool holdKey(QKeyEvent* key);

    OpenApp m_openApp;
    QVBoxLayout* m_column = nullptr;
    QVBoxLayout* m_apps = nullptr;
    FocusText* m_end = nullptr;
    FocusText* m_wayland = nullptr;
    FocusText* m_appsTitle = nullptr;
    QWidget* m_exitPanel = nullptr;
    QList<V3Button*> m_open;
    std::optional<QList<App>> m_shownApps;
};

} // namespace nv
