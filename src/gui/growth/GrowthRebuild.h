// How a growth section follows its desk: it builds its rows again only when
// the value its face shows changed (typing, a poll or a repeated answer leave
// them alone), and the control that had keyboard focus has it again after.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QVBoxLayout;
class QWidget;

namespace nv {

namespace GrowthFocus {
// Empties the rows, builds them again and keeps the focus where it was.
void rebuild(QWidget* host, QVBoxLayout* rows, const std::function<void()>& build);
} // namespace GrowthFocus

template <typename Shown>
class GrowthRebuild {
public:
    // Builds again when `now` differs from what is shown, or always when forced
    // (the language changed); true when it did.
    bool follow(QWidget* host, QVBoxLayout* rows, const Shown& now, const std::function<void()>& build,
                bool force = false)
    {
        if (!force && m_shown && *m_shown == now)
            return false;
        m_shown = now;
        GrowthFocus::rebuild(host, rows, build);
        return true;
    }

private:
    std::optional<Shown> m_shown;
};

} // namespace nv
