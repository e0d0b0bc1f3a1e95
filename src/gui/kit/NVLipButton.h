// The raised key both mascot-look button families draw: a rounded face on a
// deeper lip of the same shape, that sinks onto the lip while pressed (the
// lip's lower edge stays put), dims when disabled and grows rather than cut
// its wrapped label. A family gives its measures, its colours for the
// mascot colour set in effect, its label style and how far it has sunk now.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/TypeSetting.h"
#include "gui/kit/NVPressable.h"

#include <QPointer>

#include <optional>

class QPainter;

namespace nv {

struct QuobiColors;

class NVLipButton : public NVPressable {
    Q_OBJECT
public:
    struct Measures {
        qreal padH = 16;
        qreal padV = 15;
        qreal radius = 16;
        qreal minHeight = 44;
        qreal lip = 4;      // the lip's drop below the face at rest, and the room kept for it
        qreal sink = 3;     // how far the pressed face goes down
        qreal border = 0;   // an inside border in the lip colour, when above 0
    };
    struct Colors {
        Color face, ink, lip;
    };
    static constexpr qreal kDisabledOpacity = 0.5;
    static constexpr qreal kLeadGap = 6; // between a lead symbol, picture or widget and the label

    // The face as drawn now (lower while pressed).
    QRectF faceRect() const;
    // How far the lip shows below the face now: the full lip at rest, less the sink when pressed.
    qreal lipDrop() const;

    // A symbol before the label, `size` points square and kLeadGap from it.
    void setLeadSymbol(const QString& symbol, qreal size);
    const QString& leadSymbol() const { return m_symbol; }
    // A mascot picture there instead, `size` points square.
    void setLeadPicture(const QString& picture, qreal size);
    const QString& leadPicture() const { return m_picture; }
    // A child widget there instead (a spinner while busy): while it is shown
    // it stands centred with the label, 6 points from it, and the label makes
    // room for it; hidden, the label stands alone.
    void setLeadWidget(QWidget* widget);

    // What the label is drawn in.
    virtual TypeSetting labelSetting() const = 0;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    NVLipButton(const QString& text, bool fullWidth, bool stretch, QWidget* parent);

    virtual Measures measures() const = 0;
    virtual Colors colors(const QuobiColors& set) const = 0;
    // How far the face has sunk now; by default all the way while held.
    virtual qreal sunk() const;

    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintKey(QPainter& p);
    QSizeF labelSize(qreal width) const;
    qreal symbolRoom() const;
    QSizeF leadSize() const;
    bool leadWidgetShown() const;

    QString m_symbol;
    QString m_picture;
    qreal m_symbolSize = 0;
    QPointer<QWidget> m_leadWidget;
};

} // namespace nv
