// A link of the mascot screens: its title underlined in the colour set's
// accent ink, in the font around it or in a mascot text style. The address
// may come from the server, so only https and mailto addresses are ever
// opened; any other does nothing. A link may run an action instead.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/kit/NVTextLink.h"

#include <functional>
#include <optional>

namespace nv {

class QuobiLink : public NVTextLink {
    Q_OBJECT
public:
    QuobiLink(const QString& title, const QUrl& url, QWidget* parent = nullptr);
    QuobiLink(const QString& title, std::function<void()> action, const QString& hint = {}, QWidget* parent = nullptr);

    // Drawn in this style at the user's text size instead of the font around it.
    void setQuobiStyle(const QuobiTextStyle& style);
    // A colour of its own instead of the colour set's accent ink.
    void setFixedInk(std::optional<Color> ink);

protected:
    QColor inkColor(const NVViewEnv& env) const override;
    bool event(QEvent* event) override;

private:
    void applyStyle();

    std::optional<QuobiTextStyle> m_style;
    std::optional<Color> m_fixed;
};

} // namespace nv
