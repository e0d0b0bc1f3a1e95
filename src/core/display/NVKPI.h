// One key-figure tile: a figure made of number and unit runs on one
// baseline, the small heading under it (also the tile's identity), its help
// text and what a screen reader says for the figure.
#pragma once

#include <QList>
#include <QString>

namespace nv {

struct NVKPI {
    struct Part {
        QString text;
        bool isUnit = false;
        bool operator==(const Part&) const = default;
    };

    QString eyebrow;
    QList<Part> parts;
    QString detail;
    bool isMoney = false;
    QString spoken;

    QString id() const { return eyebrow; }
    bool operator==(const NVKPI&) const = default;
};

} // namespace nv
