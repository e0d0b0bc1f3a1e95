// A push button in the product's look (NVButtonStyle): a rounded key whose
// face rests on a darker lip, sinks onto it while pressed, dims when
// disabled and shows the focus ring under keyboard focus. Space, Return and
// Enter press it from the keyboard. An icon button shows one line icon and
// keeps its label for assistive technologies and the tooltip.
#pragma once

#include "gui/kit/NVButtonStyle.h"
#include "gui/kit/NVSymbols.h"
#include "core/kit/NVIconKind.h"

#include <QAbstractButton>

#include <optional>

namespace nv {

class NVFocusRing;
class NVPressMotion;
struct NVViewEnv;

class NVButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit NVButton(const QString& text, NVButtonStyle style = {}, QWidget* parent = nullptr);

    const NVButtonStyle& buttonStyle() const { return m_style; }
    void setButtonStyle(const NVButtonStyle& style);

    // How far the face has sunk right now (0 at rest).
    qreal pressOffset() const;
    bool hovered() const { return m_hover; }
    bool focusRingShown() const;
    // The key's face, without the lip's room below it.
    QRectF faceRect() const;
    // The label starts at the face's leading edge and both paddings lie after
    // it, so quiet links in a row line their text up with the column above.
    void setLabelLeading(bool leading);
    bool labelLeading() const { return m_labelLeading; }
    // A system symbol drawn before (leading) or after (trailing, a door's
    // chevron) the label at `size` points (scaled with the text), `gap` points
    // from it; decorative, so the name stays the label's. One symbol a button.
    void setLeadingSymbol(const QString& symbol, qreal size, qreal gap,
                          NVSymbols::Weight weight = NVSymbols::Weight::regular);
    void setTrailingSymbol(const QString& symbol, qreal size, qreal gap,
                           NVSymbols::Weight weight = NVSymbols::Weight::regular);
    const QString& leadingSymbol() const;
    const QString& trailingSymbol() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Narrower than its label's one line, the label wraps and the key grows
    // taller. It keeps that height as its minimum rather than asking the
    // layouts around it to size by width, which would change every window
    // that holds a button.
    int heightForWidth(int width) const override;
    // The least width at which no word of the label is broken: its widest
    // word, the paddings and the symbol's room.
    int unbrokenWidth() const;

protected:
    NVButton(NVIconKind icon, const QString& label, QWidget* parent);

    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void init();
    QSizeF labelSize(const NVViewEnv& env, qreal width = -1) const;
    QFont labelFont(const NVViewEnv& env) const;
    // The face's height at a width, or on one line when the width is not given.
    qreal faceHeight(const NVViewEnv& env, qreal width = -1) const;
    // Whether the label takes more than one line at `width` (a negative width: its own).
    bool labelWraps(const NVViewEnv& env, qreal width) const;
    // The room the symbol and its gap take beside the label.
    qreal symbolRoom(const NVViewEnv& env) const;
    void followWidth();

    NVButtonStyle m_style;
    std::optional<NVIconKind> m_icon;
    bool m_hover = false;
    bool m_labelLeading = false;
    struct Symbol {
        QString name;
        qreal size = 0;
        qreal gap = 0;
        NVSymbols::Weight weight = NVSymbols::Weight::regular;
        bool trailing = false;
    };
    Symbol m_symbol;
    void setSymbol(Symbol symbol);
    NVPressMotion* m_motion = nullptr;
    NVFocusRing* m_ring = nullptr;
};

// The square key with one line icon: a secondary, regular key 44 points wide.
class NVIconButton : public NVButton {
    Q_OBJECT
public:
    static constexpr qreal kSide = 44;
    static constexpr qreal kIconSize = 18;
    NVIconButton(NVIconKind icon, const QString& label, QWidget* parent = nullptr);
};

} // namespace nv
