// The short coloured label that says in a word or two what state something
// is in: a status chip in the tone of its state. A pending state's word
// counts down, so a caller that shows one redraws it on its own tick.
#pragma once

#include "core/kit/NVTagState.h"
#include "gui/kit/QuobiStatusChip.h"

#include <optional>

namespace nv {

class NVStateTag : public QuobiStatusChip {
    Q_OBJECT
public:
    // `compact` is accepted from callers and draws the same.
    NVStateTag(NVTagState state, std::optional<QString> text = {}, bool compact = false, QWidget* parent = nullptr);

    void setState(NVTagState state, std::optional<QString> text = {});
    // The text shown now: the given text, else the state's word.
    QString shownText() const;
    static Tone toneOf(const NVTagState& state);

private:
    void refresh();

    NVTagState m_state;
    std::optional<QString> m_given;
};

} // namespace nv
