// A text of the mascot screens: a mascot text style in one colour of the
// current world's colour set, looked up again whenever the world or the
// appearance changes. Plain text only; it wraps unless told not to.
#pragma once

#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/kit/NVRunsText.h"

namespace nv {

class QuobiText : public NVRunsText {
    Q_OBJECT
public:
    QuobiText(const QString& text, const QuobiTextStyle& style, QuobiColors::Field ink, QWidget* parent = nullptr);

    void setInk(QuobiColors::Field ink);
    QuobiColors::Field ink() const { return m_ink; }

protected:
    bool event(QEvent* event) override;

private:
    void follow();

    QuobiColors::Field m_ink;
};

} // namespace nv
