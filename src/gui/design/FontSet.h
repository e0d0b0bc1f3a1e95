// One registrar's fonts (the product's, the mascot's): its files registered
// once, its faces tested once after that, and what the test found.
#pragma once

#include "gui/design/FontFaces.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace nv {

class FontSet {
public:
    struct Source {
        FontFaces::Registrar who;
        std::function<QString()> folder;
        std::function<QList<FontFile>()> files; // in registration order
        std::function<QStringList()> faces;     // the faces the test checks
    };

    explicit FontSet(Source source) : m_source(std::move(source)) {}

    // Registers the files on the first call only, without testing the faces.
    void add();
    // Registers (when add() has not) and tests the faces on the first call
    // only; later calls return the first call's map.
    QMap<QString, bool> test();
    bool added() const { return m_added; }
    bool tested() const { return m_tested; }
    QMap<QString, bool> status() const { return m_status; }
    // Lets a test run the registration again (the fonts stay with Qt).
    void reset();

private:
    Source m_source;
    bool m_added = false;
    bool m_tested = false;
    QMap<QString, bool> m_status;
};

} // namespace nv
