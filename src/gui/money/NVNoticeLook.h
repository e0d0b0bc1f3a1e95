// The spend notice's own look: the raised face its buttons wear (a rounded
// face on a darker lip 4 points below it, inside the button's frame), the
// press effect that only darkens the label, and the night colours of the
// receipt shown after a spend.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace nv {

namespace NVNoticeLook {

inline constexpr Color night = QuobiTokens::Fixed::immersive;
inline constexpr Color nightInk = QuobiTokens::Fixed::immersiveInk;
// The yes button's lip under its dark face.
inline constexpr Color yesLip = Color::quobiHex(0x000000);
inline constexpr Color receiptCard = Color::quobiHex(0x1B1838);
inline constexpr Color receiptLine = Color::quobiHex(0x2E2A5A);
inline constexpr Color receiptInk = Color::quobiHex(0xEDE9FF);
inline constexpr Color receiptText = Color::quobiHex(0xC7C0EC);
inline constexpr Color receiptRef = Color::quobiHex(0xA59CCB);
inline constexpr Color receiptMoney = Color::quobiHex(0xFFD866);
inline constexpr QuobiTextStyle receiptTitle{QuobiFontRole::display, 700,   26,    1.15, 0, false, false,
                                             QuobiLineRole::title,   FontTextStyle::title2, std::nullopt,
                                             std::nullopt};

} // namespace NVNoticeLook

namespace NVNoticeFace {

inline constexpr qreal kRadius = 16;
inline constexpr qreal kLip = 4;
// How much a pressed label darkens.
inline constexpr double kPressDarken = 0.08;

// The face over the frame less the lip, and the lip the same shape 4 lower.
QRectF faceRect(const QRectF& frame);
void paint(QPainter& p, const QRectF& frame, const QColor& fill, const QColor& lip);
// A label colour while its button is held.
QColor pressed(const QColor& ink, bool down);

} // namespace NVNoticeFace

} // namespace nv
