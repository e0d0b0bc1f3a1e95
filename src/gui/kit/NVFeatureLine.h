// One line of a feature list: an icon plate, a title and a short
// explanation that wraps; the plate stays centred on the whole text.
#pragma once

#include <QWidget>

namespace nv {

class NVFeatureLine : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kIconSize = 34, kTitleSize = 15;
    NVFeatureLine(const QString& symbol, const QString& title, const QString& text, QWidget* parent = nullptr);
};

} // namespace nv
