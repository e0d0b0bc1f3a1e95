// The single most urgent thing to do now: its line, an optional detail, an
// optional button and, for items that may be put away, a hide control.
// Embedded in the to-do card it has no title and no card of its own.
#pragma once

#include "core/todaydesks/NVNowItem.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class NowCard : public QWidget {
    Q_OBJECT
public:
    struct Words {
        QString text;
        std::optional<QString> button;
        bool operator==(const Words&) const = default;
    };
    static Words words(const NVNowItem& item);

    // `busy`: what the button says instead while the work it started runs; it takes no press then.
    NowCard(const NVNowItem& item, std::function<void()> act, std::function<void()> hide,
            const std::optional<QString>& detail, bool embedded, QWidget* parent = nullptr,
            const std::optional<QString>& busy = std::nullopt);
};

} // namespace nv
