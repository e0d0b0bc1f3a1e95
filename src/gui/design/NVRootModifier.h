// The root every window and sheet applies: it gives the window the user's
// appearance (dark, light or the system's), text size and the current
// language's direction, and applies them again to everything inside when
// any of them changes.
#pragma once

#include "gui/design/NVEnvironment.h"

#include <QObject>
#include <QPalette>
#include <QPointer>

#include <optional>

class QWidget;

namespace nv {

class NVRootModifier : public QObject {
    Q_OBJECT
public:
    // The root of the window a widget is in, if that window applied one.
    static NVRootModifier* of(const QWidget* widget);

    std::optional<DynamicTypeSize> textSizeOverride() const { return m_textSizeOverride; }
    NVEnvironment environment() const;

    // Applies the environment to the window and every styled widget in it.
    void reapply();

Q_SIGNALS:
    // After each re-application; views that draw text themselves re-measure.
    void environmentChanged();

private:
    friend NVRootModifier* nvRoot(QWidget*, std::optional<DynamicTypeSize>);
    NVRootModifier(QWidget* window, std::optional<DynamicTypeSize> textSizeOverride);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QWidget> m_window;
    std::optional<DynamicTypeSize> m_textSizeOverride;
    std::optional<NVEnvironment> m_applied;
};

// Applies the root to a window (or a sheet's own body). Calling it again
// replaces the earlier root and its override.
NVRootModifier* nvRoot(QWidget* window, std::optional<DynamicTypeSize> textSize = std::nullopt);

// The colours plain Qt widgets take from the product roles in `scheme`, over `palette`.
QPalette nvPlainPalette(Scheme scheme, QPalette palette);

// From now on every window Qt builds for us (menus, message boxes, lists that
// pop up) gets a root before it is first laid out, unless it applied its own.
void nvRootEveryWindow();

} // namespace nv
