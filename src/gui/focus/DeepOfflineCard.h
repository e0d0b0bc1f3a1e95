// The focus page's card for Deep Focus when the service cannot be reached:
// a heading with the no-connection glyph, one line and a Try again button
// whose action is the caller's. It keeps no state.
#pragma once

#include <QWidget>

#include <functional>

namespace nv {

class FocusText;
class V3Button;

class DeepOfflineCard : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadding = 12, kRadius = 22, kSpacing = 8, kGlyph = 16;

    DeepOfflineCard(const QString& title, const QString& line, const QString& tryAgain, std::function<void()> onRetry,
                    QWidget* parent = nullptr);

    FocusText* title() const { return m_title; }
    V3Button* retryButton() const { return m_retry; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    FocusText* m_title;
    V3Button* m_retry;
};

} // namespace nv
