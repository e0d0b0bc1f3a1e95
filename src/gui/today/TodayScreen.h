// The Today page of the main window: the Today content in the page container,
// painted in the mascot world the protection state calls for, with the
// sheets the content asks for (spend, Focus Lock, sign-in, how days count,
// extra time). It takes the requests other screens leave in the router for
// it (Focus Lock, Deep Focus, extra time, spend, sign-in), each after a short
// delay and only while no sheet of its own (or a money sheet elsewhere) is
// up: a request that meets one is dropped, never queued. It hosts the focus
// router's sheets.
#pragma once

#include "core/display/NVDoorStatus.h"
#include "gui/today/TodayContent.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace nv {

class DoorDesk;
class ExtraTimeSheet;
class FocusSheetsHost;
class GuardState;
class UpdateGateDesk;

class TodayScreen : public QWidget {
    Q_OBJECT
public:
    // How long a request waits before its sheet opens, so a closing sheet is gone first.
    static constexpr int kRequestDelayMs = 300;
    static constexpr int kHandOffDelayMs = 350;

    // The sheets other parts of the application make, over the page's window.
    // Each opener returns the sheet it put up (the page counts it as up until
    // it is gone), or none; a request whose opener is missing is dropped.
    struct Sheets {
        std::function<QWidget*(const QString& target, QWidget* over)> spend;
        std::function<QWidget*(QWidget* over)> signIn;
        std::function<QWidget*(QWidget* over)> focusLock;
        // The deep-focus confirmation for so many minutes, shown by the focus sheets' host.
        std::function<void(int minutes)> deepFocus;
        // Whether a focus sheet is up now (a Deep Focus request waits for none).
        std::function<bool()> focusSheetUp;
        // The focus page's sheet, from the content's focus button.
        std::function<void()> focusPage;
        static Sheets fallback();
    };

    // `banner`: the update banner, which the page adopts into its side column;
    // `gate`: the update gate whose layout flags decide the hero (the shared one when none).
    explicit TodayScreen(GuardState& state, DoorDesk& doors, Sheets sheets = Sheets::fallback(),
                         TodayContent::Desks desks = {}, QWidget* banner = nullptr, QWidget* parent = nullptr,
                         UpdateGateDesk* gate = nullptr);

    TodayContent* content() const { return m_content; }
    ExtraTimeSheet* extraSheet() const;
    QWidget* spendSheet() const { return m_spend; }
    QWidget* focusLockSheet() const { return m_focusLock; }
    FocusSheetsHost* focusHost() const { return m_focusHost; }
    QWidget* signInSheet() const { return m_signIn; }
    QWidget* daysCountSheet() const { return m_daysCount; }
    // A sheet of the page is up, or a money sheet elsewhere; the days-count
    // sheet covers the page without occupying it.
    bool occupied() const;
    bool covered() const;

    void openExtra(const QString& target, std::optional<NVDoorKind> ask);
    void openSpend(const QString& target);
    void openSignIn();
    void openDaysCount();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void takeRequests();
    void takeSignInRequest();
    void applyWorld();
    void applyHero();
    // Tells the content whether a sheet covers it, once a sheet came or went.
    void watch(QWidget* sheet);
    void coverChanged();

    GuardState& m_state;
    DoorDesk& m_doors;
    Sheets m_sheets;
    UpdateGateDesk& m_gate;
    TodayContent* m_content = nullptr;
    QPointer<ExtraTimeSheet> m_extra;
    QPointer<QWidget> m_spend;
    QPointer<QWidget> m_focusLock;
    QPointer<QWidget> m_signIn;
    QPointer<QWidget> m_daysCount;
    bool m_taking = false;
    FocusSheetsHost* m_focusHost = nullptr;
};

} // namespace nv
