// The short coloured label that says in a word or two what state something
// is in, as a status chip in the tone of its state. A pending state's word
// counts down, so a caller that shows one redraws it on its own tick.
#pragma once

#include "core/kit/NVTagState.h"

#include <QWidget>

#include <optional>

namespace nv {

class NVStateTag : public QWidget {
    Q_OBJECT
public:
    enum class Tone { plain, ok, warn, bad };

    NVStateTag(NVTagState state, std::optional<QString> text = {}, bool compact = false, QWidget* parent = nullptr);

    void setState(NVTagState state, std::optional<QString> text = {});
    // The text shown now: the given text, else the state's word.
    QString shownText() const;
    static Tone toneOf(const NVTagState& state);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    void refresh();
    QFont font() const;

    NVTagState m_state;
    std::optional<QString> m_text;
};

} // namespace nv
