// A line of text on a capsule, padded: the shape of eyebrows and chips.
#pragma once

#include "gui/design/TypeSetting.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace nv::NVPillText {

QSize size(const QString& text, const TypeSetting& setting, qreal padH, qreal padV);
void paint(QPainter& p, const QRectF& rect, const QString& text, const TypeSetting& setting, qreal padH,
           qreal padV, const QColor& fill, const QColor& ink, Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace nv::NVPillText
