// One row of the language page: the language's own name (laid out right to
// left for a right-to-left language), its name in English under it, and
// trailing chips (beta, chosen, or a given word such as "coming soon"). The
// whole row is one button, read as "title, second line, chip word".
#pragma once

#include "gui/kit/NVPressable.h"

#include <optional>

class QLayout;

namespace nv {

class NVPressMotion;
class NVRunsText;

class LanguageRow : public NVPressable {
    Q_OBJECT
public:
    static constexpr qreal kMinHeight = 48, kSpacing = 12, kLineGap = 2, kPadV = 6, kSubSize = 12;

    struct Spec {
        QString title;
        std::optional<QString> sub;
        // The row's own language, when it stands for one (its title's direction).
        std::optional<QString> language;
        bool selected = false;
        bool beta = false;
        // A word in a chip when the row is not selected (coming soon).
        std::optional<QString> given;
    };

    explicit LanguageRow(const Spec& spec, QWidget* parent = nullptr);

    const Spec& spec() const { return m_spec; }
    NVRunsText* titleText() const { return m_title; }
    // How far the label has sunk now: 1 point while held, the same glide both ways.
    qreal sunk() const;
    // The words a screen reader hears.
    static QString spokenLabel(const Spec& spec);

protected:
    void paintEvent(QPaintEvent*) override;
    // Selection comes from the choice, never from a click on its own.
    void nextCheckState() override {}

private:
    void placeLabel();

    Spec m_spec;
    NVRunsText* m_title;
    NVPressMotion* m_press;
    QLayout* m_row;
};

} // namespace nv
