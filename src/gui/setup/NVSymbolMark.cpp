/*
 * Paints one named symbol at a fixed square size. The setters store a value and ask for a repaint;
 * the colour is worked out from the environment at paint time.
 */
#include "gui/setup/NVSymbolMark.h"

#include "gui/kit/NVScope.h"

#include <QPainter>

namespace nv {

NVSymbolMark::NVSymbolMark(const QString& symbol, qreal size, NVRoleKey ink, NVSymbols::Weight weight,
                           QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_ink(ink), m_weight(weight)
{
    setFixedSize(int(std::lround(size)), int(std::lround(size)));
    setAttribute(Qt::WA_TranslucentBackground);
}

void NVSymbolMark::setSymbol(const QString& symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void NVSymbolMark::setAccent(bool accent)
{
    m_accent = accent;
    update();
}

void NVSymbolMark::setTint(std::optional<Color> tint)
{
    m_tint = tint;
    update();
}

void NVSymbolMark::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The tint wins over the accent, and the accent over the role. Clearing the tint with an empty
    // optional brings back whichever of the other two applies.
    const QColor ink = m_tint ? env.resolve(*m_tint) : m_accent ? env.resolve(env.palette.accent) : env[m_ink];
    NVSymbols::paint(p, m_symbol, QRectF(rect()), ink, m_weight);
}

} // namespace nv
