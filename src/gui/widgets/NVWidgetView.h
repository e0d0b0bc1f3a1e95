// The one view that draws a desktop widget from a snapshot, in the widget
// program and in the application's previews: it resolves the palette,
// chooses the family's layout or the message card, and marks a demo
// snapshot with a badge. It paints no background; its host does.
#pragma once

#include "core/widgets/NVWidgetFamily.h"
#include "core/widgets/NVWidgetSnapshot.h"
#include "gui/design/DynamicTypeSize.h"
#include "gui/widgets/NVWidgetLinkButton.h"
#include "gui/widgets/NVWidgetPalette.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

namespace nv {

class NVWidgetView : public QWidget {
    Q_OBJECT
public:
    // The desktop's side of a drawing: its colour scheme, contrast and text size.
    struct Environment {
        bool schemeDark = false;
        bool increasedContrast = false;
        DynamicTypeSize dts = DynamicTypeSize::large;
        bool operator==(const Environment&) const = default;
        // The desktop portal's scheme and contrast, the application's text size.
        static Environment current();
    };
    struct Input {
        NVWidgetFamily family = NVWidgetFamily::small;
        QDateTime date;
        std::optional<NVWidgetSnapshot> snapshot;
        NVWidgetLook look = NVWidgetLook::fullColor;
        std::optional<bool> contrastOverride;
        Environment environment;
        bool operator==(const Input&) const = default;
    };

    NVWidgetView(Input input, NVWidgetOpen open, QWidget* parent = nullptr);

    // Builds again only when the drawing would change.
    void setInput(const Input& input);
    // Whether two inputs draw the same widget.
    static bool drawsAlike(const Input& a, const Input& b);
    const Input& input() const { return m_input; }

    static NVWidgetPalette palette(const Input& input);
    // The appearance the person chose in the application, as a snapshot carries it.
    static NVWidgetSnapshot::Appearance chosenAppearance();
    // The family's layout is drawn: a snapshot, set up, with a progress block.
    static bool showsLayout(const std::optional<NVWidgetSnapshot>& snapshot);

private:
    void build();
    Input m_input;
    NVWidgetOpen m_open;
    QWidget* m_content = nullptr;
};

} // namespace nv
