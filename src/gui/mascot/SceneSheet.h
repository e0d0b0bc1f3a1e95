// The frame every mascot sheet shares (the streak, story and friends pages,
// the share sheet): a bar with the title and a close button above a
// scrolling column at most 640 points wide, always in the free world's
// colours, whatever screen opened it. Escape closes it like the button; Tab
// goes from control to control, never to the column itself.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "gui/design/QuobiColors.h"

#include <QDialog>

#include <functional>

class QScrollArea;
class QVBoxLayout;

namespace nv {

class SceneButton;
class SceneWordsText;

class SceneSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 520, kMinHeight = 560, kIdealWidth = 600, kIdealHeight = 612;
    static constexpr int kColumn = 640, kSide = 24, kSpacing = 16;

    // `identifier` names the page for accessibility and tests. A sheet given a parent is modal over that window.
    SceneSheet(const QuobiWords& title, const QString& identifier, std::function<void()> close,
               QWidget* parent = nullptr);

    // The page's column: add the content here, top to bottom.
    QVBoxLayout* page() const { return m_page; }
    QWidget* pageWidget() const { return m_pageWidget; }
    QScrollArea* scroller() const { return m_scroller; }
    SceneButton* closeButton() const { return m_close; }
    SceneWordsText* title() const { return m_title; }

    void reject() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void()> m_onClose;
    QuobiWorld m_presenting;
    SceneWordsText* m_title;
    SceneButton* m_close;
    QScrollArea* m_scroller;
    QWidget* m_pageWidget;
    QVBoxLayout* m_page;
};

} // namespace nv
