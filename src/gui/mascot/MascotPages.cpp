/*
 * Keeps one maker per sheet kind in a single table; setting a kind again replaces its maker.
 */
#include "gui/mascot/MascotPages.h"

#include <QHash>

namespace nv::MascotPages {

namespace {

QHash<int, Maker>& mascotMakers()
{
    // Created on first use, so it exists however early set() is called.
    static QHash<int, Maker> table;
    return table;
}

} // namespace

void set(HeroSheet::Kind kind, Maker maker)
{
    mascotMakers().insert(int(kind), std::move(maker));
}

QDialog* make(HeroSheet::Kind kind, GuardState& state, QWidget* parent)
{
    // A kind that was never set gives an empty function, which becomes a null dialog.
    const Maker maker = mascotMakers().value(int(kind));
    return maker ? maker(state, parent) : nullptr;
}

bool has(HeroSheet::Kind kind)
{
    return bool(mascotMakers().value(int(kind)));
}

} // namespace nv::MascotPages
