// A plain-text line of the focus screens: a mascot text style in the screen
// language's script at the user's text size, coloured from the mascot colour
// set in effect (`ink` unless told). Both follow every change of the
// subtree's appearance. Texts from outside stay plain, never markup.
#pragma once

#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTextStyle.h"

#include <QLabel>

#include <optional>

namespace nv {

class FocusText : public QLabel {
    Q_OBJECT
public:
    FocusText(const QString& text, const QuobiTextStyle& style, std::optional<QuobiColors::Field> ink, bool wrap,
              QWidget* parent = nullptr);

    void setInk(std::optional<QuobiColors::Field> ink);
    // A colour of its own whatever the colour set, for the always-dark deep-focus cards.
    void setFixedInk(std::optional<Color> ink);
    // A heavier face than the style's, for the one emphasised line of a list.
    void setWeight(std::optional<int> weight);
    const QuobiTextStyle& style() const { return m_style; }
    std::optional<QuobiColors::Field> ink() const { return m_ink; }
    QColor inkColor() const;

protected:
    bool event(QEvent* event) override;

private:
    void apply();
    QuobiTextStyle m_style;
    std::optional<QuobiColors::Field> m_ink;
    std::optional<int> m_weight;
    std::optional<Color> m_fixed;
    bool m_applying = false;
};

} // namespace nv
