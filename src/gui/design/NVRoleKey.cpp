/*
 * Maps each role key to its identifier as text through a single switch; the results are string
 * literals, so callers never free them.
 */
#include "gui/design/NVRoleKey.h"

namespace nv {

const char* name(NVRoleKey key)
{
    // Without a default label, compilers can warn when a new enumerator has no case here.
    switch (key) {
    case NVRoleKey::canvas: return "canvas";
    case NVRoleKey::surface: return "surface";
    case NVRoleKey::raised: return "raised";
    case NVRoleKey::hairline: return "hairline";
    case NVRoleKey::control: return "control";
    case NVRoleKey::text: return "text";
    case NVRoleKey::text2: return "text2";
    case NVRoleKey::text3: return "text3";
    case NVRoleKey::time: return "time";
    case NVRoleKey::money: return "money";
    case NVRoleKey::moneyHi: return "moneyHi";
    case NVRoleKey::moneyLine: return "moneyLine";
    case NVRoleKey::focus: return "focus";
    case NVRoleKey::buttonBg: return "buttonBg";
    case NVRoleKey::buttonText: return "buttonText";
    case NVRoleKey::scrim: return "scrim";
    }
    // Reached only by a value outside the enumerators, such as a cast from 16, so the result is
    // never null.
    return "canvas";
}

} // namespace nv
