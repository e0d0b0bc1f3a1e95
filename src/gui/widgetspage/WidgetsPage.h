// The settings' Widgets sheet: a title, live previews of the small and the
// medium widget built from the protection state at this moment, two how-to
// rows, a note on what widgets show, and Done (or Return). Only the middle
// scrolls; the previews follow every change of the state while it is open,
// and every text follows a change of language.
#pragma once

#include "core/widgets/NVWidgetFamily.h"
#include "gui/widgets/NVWidgetLinkButton.h"

#include <QStringList>

#include <array>
#include <functional>

#include <QDialog>

class QLabel;
class QScrollArea;

namespace nv {

class GuardState;
class NVButton;
class NVOneElement;
class NVWidgetFrame;

class WidgetsPage : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 560;
    // The previews are drawn at this scale about their stage's centre.
    static constexpr qreal kPreviewScale = 0.86;

    // `open` takes the previews' addresses (the application's own handler).
    WidgetsPage(GuardState& state, NVWidgetOpen open, QWidget* parent = nullptr);

    // Puts a family on the desktop: `norvale-widgets --add <family>`; when the
    // program cannot be started, a line under the buttons says so.
    void addToDesktop(NVWidgetFamily family);
    // What starts the program with its arguments (tests catch them); true when it started.
    void setAddToDesktop(std::function<bool(const QStringList&)> run) { m_addToDesktop = std::move(run); }
    // The widget program beside this one.
    static QString widgetProgram();
    // Builds the previews again from the state at the clock's time.
    void refresh();
    QScrollArea* middle() const { return m_middle; }
    NVWidgetFrame* preview(int index) const { return index == 0 ? m_small : m_medium; }
    // Where a preview shows in the page, at its drawing scale.
    QRect drawnPreview(int index) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Every text of the page in the language now chosen.
    void retext();
    // Each add button under its preview, as wide as its label where there is room.
    void fitAddButtons();

    GuardState& m_state;
    QLabel* m_title = nullptr;
    QLabel* m_sub = nullptr;
    NVOneElement* m_band = nullptr;
    QWidget* m_addRow = nullptr;
    std::array<NVButton*, 2> m_adds{};
    QLabel* m_failure = nullptr;
    std::array<NVOneElement*, 2> m_how{};
    std::array<QLabel*, 2> m_howText{};
    QLabel* m_note = nullptr;
    NVButton* m_done = nullptr;
    NVWidgetFrame* m_small = nullptr;
    NVWidgetFrame* m_medium = nullptr;
    QScrollArea* m_middle = nullptr;
    std::function<bool(const QStringList&)> m_addToDesktop;
};

} // namespace nv
