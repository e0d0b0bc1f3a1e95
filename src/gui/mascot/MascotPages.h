// The mascot pages that areas above the mascot draw (the friends page is
// growth's): each registers its page's maker here at start-up, and the Today
// hero and the progress story card open a page by its kind through it.
#pragma once

#include "core/scene/HeroSheet.h"

#include <functional>

class QDialog;
class QWidget;

namespace nv {

class GuardState;

namespace MascotPages {

// The caller opens and owns the sheet; none when no area draws that page.
using Maker = std::function<QDialog*(GuardState& state, QWidget* parent)>;

void set(HeroSheet::Kind kind, Maker maker);
QDialog* make(HeroSheet::Kind kind, GuardState& state, QWidget* parent);
// Whether an area draws that page, so a button that would lead nowhere is left out.
bool has(HeroSheet::Kind kind);

} // namespace MascotPages
} // namespace nv
