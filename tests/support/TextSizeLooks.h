// A part laid alone across the width a window gives it, in each look a
// person may choose: the default text size, twice it, and twice it dark.
// What the layout checker finds is returned for the test to print, and the
// picture is saved for people to look at. Header only, so the support
// library itself needs no view code.
#pragma once

#include "gui/design/DynamicTypeSize.h"
#include "gui/design/AppFonts.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "support/LayoutFaults.h"
#include "support/PaintedFaults.h"
#include "support/Screens.h"

#include <QCoreApplication>
#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <vector>

namespace nv::test {

struct TextSizeLook {
    const char* name;
    DynamicTypeSize size;
    bool dark;
};

inline const std::vector<TextSizeLook>& textSizeLooks()
{
    static const std::vector<TextSizeLook> looks{{"100", DynamicTypeSize::large, false},
                                                 {"200", DynamicTypeSize::accessibility2, false},
                                                 {"200-dark", DynamicTypeSize::accessibility2, true}};
    return looks;
}

// Builds the part with `make` in a fresh window for each look, lays it across
// `width` at the height it asks for there, and returns each look's faults,
// one line each, after the look's name. Pictures go to `<picture>-<look>`.
inline QStringList faultsInEveryLook(const std::function<QWidget*(QWidget* window)>& make, int width,
                                     const QString& picture)
{
    AppFonts::registerAll();
    QStringList faults;
    for (const TextSizeLook& look : textSizeLooks()) {
        QWidget window;
        nvFill(&window, NVRoleKey::canvas);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        QWidget* part = make(&window);
        part->setFixedWidth(width);
        column->addWidget(part);
        nvRoot(&window, look.size);
        NVScope::on(&window).set({.dark = look.dark});
        window.resize(width, 900);
        window.show();
        QCoreApplication::processEvents();
        const int wanted = window.heightForWidth(width);
        window.resize(width, wanted > 0 ? wanted : window.sizeHint().height());
        window.layout()->activate();
        QCoreApplication::processEvents();
        for (const QString& fault : layoutFaults(&window) + paintedFaults(&window))
            faults << QString::fromLatin1(look.name) + QStringLiteral(": ") + fault;
        saveScreen(&window, picture + u'-' + QString::fromLatin1(look.name));
    }
    return faults;
}

} // namespace nv::test
