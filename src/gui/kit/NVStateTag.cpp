/*
 * Keeps a state and an optional text, and derives the chip's tone, words and accessible name from
 * them in one refresh.
 */
#include "gui/kit/NVStateTag.h"

namespace nv {

// The base starts with an empty text because the members that decide it are not yet built;
// refresh() fills it in.
NVStateTag::NVStateTag(NVTagState state, std::optional<QString> text, bool /*compact*/, QWidget* parent)
    : QuobiStatusChip(QString(), toneOf(state), std::nullopt, parent), m_state(state), m_given(std::move(text))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refresh();
}

// Leaving the text out drops an earlier given one, so the state's own word shows again.
void NVStateTag::setState(NVTagState state, std::optional<QString> text)
{
    m_state = state;
    m_given = std::move(text);
    refresh();
}

QString NVStateTag::shownText() const
{
    return m_given ? *m_given : m_state.word();
}

NVStateTag::Tone NVStateTag::toneOf(const NVTagState& state)
{
    using K = NVTagState::Kind;
    switch (state.kind) {
    case K::open:
    case K::protected_:
    case K::on:
        return Tone::ok;
    case K::paid:
    case K::door:
        return Tone::warn;
    case K::protectionOff:
    case K::off:
        return Tone::bad;
    default:
        return Tone::plain;
    }
}

void NVStateTag::refresh()
{
    const QString text = shownText();
    setTone(toneOf(m_state));
    setText(text);
    // A separator dot reads as a pause.
    setAccessibleName(QString(text).replace(QStringLiteral(" \u00B7 "), QStringLiteral(", ")));
}

} // namespace nv
