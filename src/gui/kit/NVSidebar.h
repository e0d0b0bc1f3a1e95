// The navigation column of the main window: the brand row, one row per
// page, the account's extras when asked for, and a picture of the mascot
// when there is room for it. It keeps no page of its own: the window binds
// `selection` to the router's tab both ways (selectionChanged out,
// setSelection in). Rows are chosen by mouse, by Up and Down on a focused
// row, and by Ctrl+1 up to the number of rows, anywhere in the window.
#pragma once

#include "core/display/NVDevice.h"
#include "core/display/NVDevice.h"
#include "core/kit/NVDestination.h"
#include "gui/design/DynamicTypeSize.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QShortcut;
class QVBoxLayout;

namespace nv {

class NVSidebarMember;
class NVSidebarRow;

class NVSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 216;
    static constexpr qreal kRule = 1.5;
    static constexpr qreal kArtSide = 92;
    static constexpr qreal kMark = 40; // the brand medallion's side

    // The column's ideal width for a text size; never under kMinWidth.
    static int idealWidth(DynamicTypeSize size);
    // The rows shown, in order: the wallet only when the build runs one; the
    // block list never has a row.
    static QList<NVDestination> shownDestinations(bool walletRuns);

    // Made with the rows the wallet's state gives, so none are made twice.
    explicit NVSidebar(QWidget* parent = nullptr, bool walletRuns = true);

    NVDestination selection() const { return m_selection; }
    // Moves the selection; selectionChanged only when it changes.
    void setSelection(NVDestination destination);
    // A row's action: the page becomes the selection, with the choice sound
    // when it is another page.
    void choose(NVDestination destination);
    // What sounds a choice of another page; the window hands it the mascot
    // player's tap (this layer cannot reach the player itself).
    void setChoiceSound(std::function<void()> sound) { m_choiceSound = std::move(sound); }

    // The wallet balance as money text; none when there is no wallet.
    void setWalletText(const std::optional<QString>& text);
    void setWalletRuns(bool runs);
    bool walletRuns() const { return m_walletRuns; }
    // The account's devices and badge, shown below the rows when extras are on.
    void setDevices(const QList<NVDevice>& devices);
    void setMember(const std::optional<NVMember>& member);
    void setShowsExtras(bool shows);

    // The brand's medallion (a plain disc until one is given) and the
    // mascot's picture; the sidebar takes both.
    void setBrandMark(QWidget* mark);
    void setMascotArt(QWidget* art);

    QList<NVDestination> shownDestinations() const { return shownDestinations(m_walletRuns); }
    NVSidebarRow* row(NVDestination destination) const;
    bool artShown() const;
    bool scrolls() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void selectionChanged(NVDestination destination);
    // The account badge was pressed.
    void memberClicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void rebuildRows();
    void rebuildExtras();
    void step(NVSidebarRow* from, int delta);
    void fitHeight();

    NVDestination m_selection = NVDestination::today;
    std::optional<QString> m_walletText;
    bool m_walletRuns = true;
    QList<NVDevice> m_devices;
    std::optional<NVMember> m_member;
    bool m_showsExtras = false;
    std::function<void()> m_choiceSound;

    QScrollArea* m_scroll = nullptr;
    QWidget* m_column = nullptr;
    QWidget* m_brandSlot = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    QWidget* m_extras = nullptr;
    QWidget* m_artBox = nullptr;
    QPointer<QWidget> m_art;
    QList<NVSidebarRow*> m_rows;
    QList<QShortcut*> m_shortcuts;
};

} // namespace nv
