// Texts that painters draw (a card's title, a chart's label) beyond their
// boxes: what no layout check sees, since no label holds them. Grabbing the
// widget paints it whole, scrolled-out parts included.
#pragma once

#include "gui/kit/NVPaintedText.h"
#include "support/LayoutFaults.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace nv::test {

// One line per painted text in `root` that needs more room than it was given.
inline QStringList paintedFaults(QWidget* root)
{
    NVPaintedText::Recorder recorder;
    root->grab();
    QStringList out;
    for (const NVPaintedText::Overflow& o : recorder.overflows()) {
        const QWidget* owner = o.owner.data();
        if (!owner || !(owner == root || root->isAncestorOf(owner)))
            continue;
        const QString line = QStringLiteral("painted text cut: %1 \"%2\" needs %3 x %4 in %5 x %6")
                                 .arg(faultName(owner), o.text.left(40))
                                 .arg(o.needed.width(), 0, 'f', 0)
                                 .arg(o.needed.height(), 0, 'f', 0)
                                 .arg(o.box.width(), 0, 'f', 0)
                                 .arg(o.box.height(), 0, 'f', 0);
        if (!out.contains(line))
            out << line;
    }
    return out;
}

} // namespace nv::test
