// The featured sector of the menu-bar panel: its row with what is left,
// the countdown or status line, the allowance bar while it is open, and
// the two doors with the wallet offer while it is shut. The parts are
// rebuilt only when the sector's shape changes; the figures and the line
// follow each tick in place, so keyboard focus stays on a door.
#pragma once

#include "core/display/NVDoorStatus.h"
#include "core/display/NVSector.h"
#include "core/display/NVWalletSlot.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace nv {

class MenuBarRow;
class MenuBarRowValue;
class QuobiMeter;

class MenuBarSectorBlock : public QWidget {
    Q_OBJECT
public:
    struct Input {
        NVSector sector;
        QDateTime now;
        NVDoorPairStatus doors;
        int passesLeft = 0;
        NVWalletSlot wallet;
        bool stacked = false;
    };
    struct Actions {
        std::function<void(NVDoorKind kind, const QString& target)> door;
        std::function<void(const QString& target)> spend;
        std::function<void()> signIn;
    };

    explicit MenuBarSectorBlock(Actions actions, QWidget* parent = nullptr);
    void update(const Input& input);

    QLabel* line() const { return m_line; }
    QuobiMeter* meter() const { return m_meter; }
    MenuBarRowValue* value() const { return m_value; }

private:
    struct Shape {
        NVSector::Key key = NVSector::Key::yt;
        NVSector::State::Kind kind = NVSector::State::Kind::open;
        bool stacked = false;
        NVDoorPairStatus doors;
        int passesLeft = 0;
        NVWalletSlot wallet;
        bool operator==(const Shape&) const = default;
    };
    void rebuild(const Input& input);

    Actions m_actions;
    std::optional<Shape> m_shape;
    QPointer<QWidget> m_body;
    MenuBarRow* m_head = nullptr;
    MenuBarRowValue* m_value = nullptr;
    QLabel* m_line = nullptr;
    QuobiMeter* m_meter = nullptr;
};

} // namespace nv
