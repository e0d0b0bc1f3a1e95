// The settings' Widgets sheet: a title, live previews of the small and the
// medium widget built from the protection state at this moment, two how-to
// rows, a note on what widgets show, and Done (or Return). Only the middle
// scrolls; the previews follow every change of the state while it is open.
#pragma once

#include "core/widgets/NVWidgetFamily.h"
#include "gui/widgets/NVWidgetLinkButton.h"

#include <QStringList>

#include <functional>

#include <QDialog>

class QScrollArea;

namespace nv {

class GuardState;
class NVWidgetFrame;

class WidgetsPage : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 560;

    // `open` takes the previews' addresses (the application's own handler).
    WidgetsPage(GuardState& state, NVWidgetOpen open, QWidget* parent = nullptr);

    // Puts a family on the desktop: `norvale-widgets --add <family>` (tests catch the arguments).
    void addToDesktop(NVWidgetFamily family);
    void setAddToDesktop(std::function<void(const QStringList&)> run) { m_addToDesktop = std::move(run); }
    // Builds the previews again from the state at the clock's time.
    void refresh();
    QScrollArea* middle() const { return m_middle; }
    NVWidgetFrame* preview(int index) const { return index == 0 ? m_small : m_medium; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    GuardState& m_state;
    NVWidgetFrame* m_small = nullptr;
    NVWidgetFrame* m_medium = nullptr;
    QScrollArea* m_middle = nullptr;
    std::function<void(const QStringList&)> m_addToDesktop;
};

} // namespace nv
