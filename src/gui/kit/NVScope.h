// The values a view draws with, looked up along its parents: the window's
// appearance, text size and language from its root, and below that any
// subtree's own overrides (a forced scheme, forced increased contrast or
// reduced motion, the mascot's world, the language). The skin palette and
// the mascot colour set follow from them. Changing an override re-applies
// it to every view beneath.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVAccessibility.h"
#include "gui/design/QuobiScript.h"
#include "gui/design/QuobiColors.h"
#include "gui/kit/NVPalette.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace nv {

// What one subtree changes; every field left empty takes the value above.
struct NVScopeValues {
    std::optional<bool> dark = std::nullopt;
    std::optional<bool> forceIncreaseContrast = std::nullopt;
    std::optional<bool> forceReduceMotion = std::nullopt;
    std::optional<QuobiWorld> world = std::nullopt;
    std::optional<DynamicTypeSize> textSize = std::nullopt;
    std::optional<QString> language = std::nullopt;

    bool operator==(const NVScopeValues&) const = default;
};

struct NVViewEnv {
    bool dark = false;
    bool increasedContrast = false;
    bool reduceMotion = false;
    DynamicTypeSize textSize = DynamicTypeSize::large;
    double textFactor = 1.0; // how much larger than at the default size text is drawn
    // The chosen, the interface and the mascot language's scripts (`scriptOf`).
    QuobiScript script = QuobiScript::latn;
    QuobiScript interfaceScript = QuobiScript::latn;
    QuobiScript mascotScript = QuobiScript::latn;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QString language = QStringLiteral("en");
    NVPalette palette = NVPalette::quobi(false);
    QuobiColors quobiColors = QuobiColors::free;

    Scheme scheme() const { return schemeFor(dark, increasedContrast); }
    QColor resolve(const Color& color) const { return color.resolve(scheme()); }
    QColor operator[](NVRoleKey role) const { return resolve(palette[role]); }

    // The values in effect for a widget.
    static NVViewEnv of(const QWidget* widget);
    // The base values a window's content starts from, and applying overrides to them.
    static NVViewEnv base(const QWidget* widget);
    NVViewEnv with(const NVScopeValues& values) const;
};

// The overrides of one subtree, kept as a child object of its top widget.
class NVScope : public QObject {
    Q_OBJECT
public:
    // Sent to every widget beneath after an override changes.
    static QEvent::Type changeEventType();

    static NVScope* find(const QWidget* widget);
    static NVScope& on(QWidget* widget);

    const NVScopeValues& values() const { return m_values; }
    void set(const NVScopeValues& values);

    // Tells every widget in a subtree that what it draws with changed.
    static void reapply(QWidget* top);

    // For a kit widget's event(): true when what it draws with changed, so
    // it measures again. On show it starts following its window's root too.
    static bool isChange(QWidget* widget, QEvent* event);

private:
    explicit NVScope(QWidget* widget);
    QPointer<QWidget> m_widget;
    NVScopeValues m_values;
};

// Shorthand: replaces the overrides of a widget's subtree.
void nvScope(QWidget* widget, const NVScopeValues& values);

} // namespace nv
