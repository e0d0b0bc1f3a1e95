// The arithmetic of the kit's layouts, as pure functions of sizes, so it is
// tested without widgets: how large a stack is, and which of several
// arrangements is the first that fits the space offered.
#pragma once

#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <Qt>

namespace nv::NVLayoutMath {

// A stack's size: items laid one after another along `axis` with `spacing`
// between them, as wide across as its widest item, plus padding.
QSizeF stackSize(const QList<QSizeF>& items, Qt::Orientation axis, qreal spacing, const QMarginsF& padding = {});

// The index of the first arrangement whose ideal size fits the offered size
// along the given axes; the last one when none fits, -1 when there are none.
int firstThatFits(const QList<QSizeF>& ideals, const QSizeF& offered,
                  Qt::Orientations axes = Qt::Horizontal | Qt::Vertical);

} // namespace nv::NVLayoutMath
