// The Today page of the main window: the Today content in the page container,
// painted in the mascot world the protection state calls for, with the
// sheets the content asks for. It takes the extra-time requests other
// screens leave in the router (the menu-bar panel's doors) and turns each
// into the extra-time sheet, unless a sheet of its own is up.
#pragma once

#include "core/display/NVDoorStatus.h"
#include "gui/today/TodayContent.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace nv {

class DoorDesk;
class ExtraTimeSheet;
class GuardState;

class TodayScreen : public QWidget {
    Q_OBJECT
public:
    // How long a request waits before its sheet opens, so a closing sheet is gone first.
    static constexpr int kRequestDelayMs = 300;
    static constexpr int kHandOffDelayMs = 350;

    // The sheets of other parts of the application: the spend sheet through
    // the window; until a part is in, its request goes to the page that serves it.
    struct Sheets {
        std::function<void(const QString& target)> spend;
        std::function<void()> signIn;
        std::function<void()> focusLock;
        static Sheets fallback();
    };

    // `banner`: the update banner, which the page adopts into its side column.
    explicit TodayScreen(GuardState& state, DoorDesk& doors, Sheets sheets = Sheets::fallback(),
                         TodayContent::Desks desks = {}, QWidget* banner = nullptr, QWidget* parent = nullptr);

    TodayContent* content() const { return m_content; }
    ExtraTimeSheet* extraSheet() const;
    // A sheet of the page is up, or a money sheet elsewhere.
    bool occupied() const;

    void openExtra(const QString& target, std::optional<NVDoorKind> ask);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void takeRequests();
    void applyWorld();

    GuardState& m_state;
    DoorDesk& m_doors;
    Sheets m_sheets;
    TodayContent* m_content = nullptr;
    QPointer<ExtraTimeSheet> m_extra;
};

} // namespace nv
