// The Deep Focus screen: one frameless window covering a whole screen while
// a session runs, with the session's end, the running session's exit
// choices (the exit panel, which another part of the application gives),
// the allowed applications with a button to open each, and, where the
// desktop lets no program hide others, a line that says so. Inside it,
// Space, Return and keypad Enter work as the slow exit's hold button while
// a slow-exit section listens to them; otherwise keys pass as usual.
#pragma once

#include "core/focus/V3DeepState.h"
#include "gui/kit/NVFitSheet.h"

#include <QMap>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace nv {

class FocusText;
class V3Button;

// Frames of the takeover's parts, by name ("cancel", "endNow", "hold",
// "keep"), in the window's own coordinates.
using DeepScreenFrames = NVSheetFrames;
// Marks a part of the takeover to be reported under `name`.
void deepMeasure(QWidget* widget, const QString& name);

class DeepTakeoverWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kColumn = 520, kSpacing = 16;

    // The hold keys' listeners: whether any slow-exit section listens now,
    // and a hold key going down or up.
    struct HoldKeys {
        std::function<bool()> armed;
        std::function<void(bool down)> setDown;
    };
    static void setHoldKeys(HoldKeys keys);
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

    // `showMain` brings Norvale's own window forward; without an exit panel
    // the screen offers it, so the session's card stays in reach.
    DeepTakeoverWindow(bool canHide, OpenApp openApp, std::function<void()> showMain = {}, QWidget* parent = nullptr);

    void setSession(const V3DeepState& deep, const QList<App>& apps);
    QWidget* exitPanel() const { return m_exitPanel; }
    V3Button* openMainButton() const { return m_openMain; }
    const QList<V3Button*>& openButtons() const { return m_open; }
    FocusText* endLine() const { return m_end; }
    FocusText* waylandLine() const { return m_wayland; }
    DeepScreenFrames frames() const;

    // The three hold keys, by Qt key.
    static bool isHoldKey(int key);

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
    V3Button* m_openMain = nullptr;
    QList<V3Button*> m_open;
    QList<App> m_shownApps;
};

} // namespace nv
