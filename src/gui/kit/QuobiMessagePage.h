// The page that stands in for a screen that cannot be used yet: a title and
// a card with the mascot, one explaining sentence and at most one button.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class QuobiButton;
class QuobiText;

class QuobiMessagePage : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kMaxWidth = 720;

    QuobiMessagePage(const QString& title, const QString& text, const std::optional<QString>& button = std::nullopt,
                     std::function<void()> action = {}, QWidget* parent = nullptr);

    QuobiText* textView() const { return m_text; }
    QuobiButton* button() const { return m_button; }

private:
    QuobiText* m_text = nullptr;
    QuobiButton* m_button = nullptr;
};

} // namespace nv
