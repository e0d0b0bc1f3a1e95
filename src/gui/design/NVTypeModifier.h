// How product text reaches the screen: a product style is mapped onto the
// nearest mascot style (`quobiStyle`) and drawn in the faces of the interface
// language's script at the user's text size. `nvType` binds a style to a
// widget, so the widget's font follows every later change of text size or
// language; `nvText` is the product's own direct rendering of a style.
#pragma once

#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVTextStyle.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/TextLanguage.h"
#include "gui/design/TypeSetting.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace nv {

// The mascot style that draws a product style.
QuobiTextStyle quobiStyle(const NVTextStyle& style);

struct NVTypeModifier {
    NVTextStyle style;
    bool italic = false; // kept, but draws nothing differently

    TypeSetting setting(DynamicTypeSize size, QuobiScript script) const;
    // In the environment of a widget: its window's text size, the interface language's script.
    TypeSetting setting(const QWidget* widget) const;
};

// The product style in its own faces: the style's size capped by maxScale,
// tracking and line spacing scaled with it. Text size does not change it.
TypeSetting nvTextSetting(const NVTextStyle& style);

// Keeps a widget's font in a text style; the window's root re-applies it.
class TypeBinding : public QObject {
    Q_OBJECT
public:
    enum class Kind { product, mascot, productDirect, mascotLang, productInScript };

    TypeBinding(QWidget* widget, Kind kind, const NVTextStyle& product, const QuobiTextStyle& mascot,
                std::optional<QuobiScript> script, TextLanguage language = TextLanguage::interface);

    // The setting in the widget's current environment.
    TypeSetting setting() const;
    // Sets the widget's font (and asks it to lay out and draw again).
    void apply();

    // The binding of a widget, if it has one.
    static TypeBinding* of(const QWidget* widget);

private:
    QPointer<QWidget> m_widget;
    Kind m_kind;
    NVTextStyle m_product;
    QuobiTextStyle m_mascot;
    std::optional<QuobiScript> m_script;
    TextLanguage m_language;
};

// Draws the widget's text in a product style, through the mascot skin.
TypeBinding* nvType(QWidget* widget, const NVTextStyle& style, bool italic = false);
// Draws the widget's text in a product style in the product's own faces.
TypeBinding* nvText(QWidget* widget, const NVTextStyle& style);
// Draws the widget's text in a product style in the faces of a fixed script (a
// language's own name in its own letters), at the window's text size.
TypeBinding* nvTypeInScript(QWidget* widget, const NVTextStyle& style, QuobiScript script);
// Draws the widget's text in a mascot style and a fixed script, at the style's own size.
TypeBinding* quobiText(QWidget* widget, const QuobiTextStyle& style, QuobiScript script);

// A mascot style at the window's text size in the script of a language
// (Latin when the registry has no entry for it): the mascot kit's own texts
// follow the interface language, the skin's type drawn directly the chosen
// one, and the scene pages the mascot's.
TypeSetting quobiSetting(const QuobiTextStyle& style, const QWidget* widget,
                         TextLanguage language = TextLanguage::interface);
// Keeps the widget's font in that setting through language and size changes.
TypeBinding* quobi(QWidget* widget, const QuobiTextStyle& style, TextLanguage language = TextLanguage::interface);

} // namespace nv
