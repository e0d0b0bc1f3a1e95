// A registry symbol drawn in a palette role, for marks inside rows (the
// clock before a rule, the tick before a chosen answer). Never spoken.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/NVRoleKey.h"
#include "gui/kit/NVSymbols.h"

#include <QWidget>

#include <optional>

namespace nv {

class NVSymbolMark : public QWidget {
    Q_OBJECT
public:
    NVSymbolMark(const QString& symbol, qreal size, NVRoleKey ink,
                 NVSymbols::Weight weight = NVSymbols::Weight::regular, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    // Drawn in the palette's accent instead of the role.
    void setAccent(bool accent);
    // Drawn in a colour of its own (a warning's), over the role and the accent.
    void setTint(std::optional<Color> tint);
    const QString& symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_symbol;
    NVRoleKey m_ink;
    NVSymbols::Weight m_weight;
    bool m_accent = false;
    std::optional<Color> m_tint;
};

} // namespace nv
