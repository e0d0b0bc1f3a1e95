// The settings tab: the page in AppRouter::settingsPage, drawn as the first
// page's list or as a page header above the page's sections. Moving between
// pages keeps keyboard focus with the person (the back button on the way
// down, the row they came from on the way up), and a request for a section
// by its id opens the page that holds it and scrolls it into view. It owns
// the page's protection actions and the one sheet it shows at a time, and
// takes the sign-in and focus requests that other screens leave for it.
#pragma once

#include "core/shell/NVSettingsPage.h"
#include "gui/settings/SettingsSheet.h"

#include <QDialog>
#include <QMap>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

#include <functional>
#include <optional>

namespace nv {

class GuardState;
class NVScreen;
class SettingsActions;
class SettingsConfirmations;

class SettingsScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSectionSpacing = 32, kRingRoom = 4, kColumnWidth = 760;
    // Requests for a place on the page scroll this long after they are taken.
    static constexpr int kRequestDelayMs = 300;

    explicit SettingsScreen(GuardState& state, QWidget* parent = nullptr);

    NVSettingsPage shownPage() const { return m_shown; }
    QWidget* pageWidget() const { return m_page; }
    // The section drawn for an id on the shown page, if any.
    QWidget* section(const QString& id) const { return m_sections.value(id); }
    NVScreen* scroller() const { return m_screen; }
    SettingsActions& actions() const { return *m_actions; }
    SettingsConfirmations& confirmations() const { return *m_confirmations; }

    // What the page asks of the desks behind its sections each time it comes
    // on screen, and when the sign-in changes (`linkedChanged`); the wiring
    // names the desks.
    using Refresh = std::function<void(GuardState& state, bool linkedChanged)>;
    static void setRefresh(Refresh refresh);

    // Shows a sheet, replacing one of another identity; a sheet no area
    // has registered opens nothing.
    void open(const SettingsSheet& sheet);
    const std::optional<SettingsSheet>& sheet() const { return m_sheet; }
    QDialog* sheetDialog() const { return m_dialog; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void follow();
    void build(NVSettingsPage page, bool hadFocus);
    bool focusInside() const;
    // The one rule for every request: taken only while the page is on screen.
    bool onScreen() const;
    void takeRequests();
    void takeSectionRequest();
    void takeFocusRequest();
    void takeSignIn();
    void takeComplaintRequest();
    // Brings a section of the shown page to the top of the view.
    void scrollToTop(const QString& id, bool animated);
    void sheetClosed(QDialog* dialog);

    GuardState& m_state;
    SettingsActions* m_actions;
    SettingsConfirmations* m_confirmations;
    bool m_linked = false;
    std::optional<SettingsSheet> m_sheet;
    QPointer<QDialog> m_dialog;
    NVScreen* m_screen;
    QPointer<QWidget> m_page;
    QMap<QString, QWidget*> m_sections;
    NVSettingsPage m_shown = NVSettingsPage::root;
    bool m_built = false;
    quint64 m_sectionsSeen = 0;
    // A request's scroll is waiting; the request stays until it ran.
    bool m_focusScroll = false;
    std::optional<QString> m_sectionScroll;
    std::optional<QDateTime> m_notedCheck;
    QVariantAnimation* m_scroll = nullptr;
};

} // namespace nv
