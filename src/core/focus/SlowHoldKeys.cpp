/*
 * Counts the armed sections and shares one down state among them; signals go out only on a real
 * change.
 */
#include "core/focus/SlowHoldKeys.h"

#include <algorithm>

namespace nv {

SlowHoldKeys& SlowHoldKeys::shared()
{
    static SlowHoldKeys keys;
    return keys;
}

void SlowHoldKeys::arm()
{
    ++m_armed;
    Q_EMIT armedChanged();
}

void SlowHoldKeys::disarm()
{
    // A surplus call is ignored, so it cannot cancel out a later `arm`.
    if (m_armed == 0)
        return;
    --m_armed;
    Q_EMIT armedChanged();
}

void SlowHoldKeys::setDown(bool down)
{
    if (m_down == down)
        return;
    m_down = down;
    Q_EMIT downChanged(down);
}

bool SlowHoldKeys::isHoldKey(int key)
{
    return std::find(keyCodes.begin(), keyCodes.end(), key) != keyCodes.end();
}

bool SlowHoldKeys::take(int key, bool press, bool autoRepeat)
{
    if (m_armed < 1 || !isHoldKey(key))
        return false;
    // Repeats may arrive as release and press pairs while the key stays down; passing them on
    // would break the hold.
    if (!autoRepeat)
        setDown(press);
    return true;
}

} // namespace nv
