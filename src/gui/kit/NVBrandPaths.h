// The brand mark drawn from path data: open, closed and paid time. Stands in
// when the medallion artwork is missing. A 20 by 18 box, y growing downwards.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace nv::NVBrandPaths {

struct Path {
    QString d;
    bool evenOdd = false;
};

struct Circle {
    double cx = 0;
    double cy = 0;
    double r = 0;
};

struct Glyph {
    QRectF viewBox;
    QList<Path> paths;
    QList<Circle> circles;
};

// A square frame with a gap in its right side and a T running out through it.
extern const Glyph glyphOpen;
// A solid square with notched corners and the T cut out of it.
extern const Glyph glyphClosed;
// The open mark with a coin at its lower right.
extern const Glyph glyphPaid;

} // namespace nv::NVBrandPaths
