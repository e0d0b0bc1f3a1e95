// One page's row of the sidebar: the glyph on its plate, the title and, on
// the wallet row, the balance pill. It takes the first of three layouts that
// fits its width (all side by side, the pill under the title, no plate) and
// draws the raised selection behind it while its page is shown.
#pragma once

#include "core/kit/NVDestination.h"

#include "gui/kit/NVPressable.h"

#include <optional>

namespace nv {

struct NVViewEnv;

class NVFocusRing;
class NVPressMotion;

class NVSidebarRow : public NVPressable {
    Q_OBJECT
public:
    enum class Layout { inline_, stacked, plain };

    static constexpr qreal kPlate = 34;
    static constexpr qreal kPlateGap = 10;
    static constexpr qreal kPillGap = 4;
    static constexpr qreal kLineGap = 2;
    static constexpr qreal kPadV = 6, kPadH = 8;
    static constexpr qreal kMinHeight = 44;
    static constexpr qreal kRadius = 18;
    static constexpr qreal kLip = 3; // the selection's deeper copy below its face
    static constexpr qreal kCoin = 16;

    NVSidebarRow(NVDestination destination, QWidget* parent = nullptr);

    NVDestination destination() const { return m_destination; }
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);
    // The balance pill's text; none shows no pill.
    void setPill(std::optional<QString> text);
    const std::optional<QString>& pill() const { return m_pill; }

    // The layout chosen for a row of this width.
    Layout layoutFor(qreal width) const;
    // The first layout whose content fits `inner` (the row's width less its padding).
    static Layout chooseLayout(qreal inner, qreal title, std::optional<qreal> pill);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Up or Down pressed on the row: -1 or +1.
    void stepRequested(int delta);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override {}
    void environmentChanged() override;

private:
    struct Measure;
    Measure measure(const NVViewEnv& env) const;
    // The row's height at a width for a measure already made.
    int heightAt(const NVViewEnv& env, const Measure& m, int width) const;
    void updateAccessibleName();
    // The ring on the selected row stands apart from the selection's accent
    // border and lip: it goes round the lip too, in the row's ink.
    void updateRing();

    NVDestination m_destination;
    std::optional<QString> m_pill;
    NVPressMotion* m_press = nullptr;
    NVFocusRing* m_ring = nullptr;
};

} // namespace nv
