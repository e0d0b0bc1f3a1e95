// The focus page's card for Deep Focus when the service cannot be reached:
// a heading with the no-connection glyph, one line and a Try again button
// whose action is the caller's. It keeps no state. The glyph is drawn by
// the card itself, so assistive technologies skip it and read the title as
// the heading.
#pragma once

#include <QRectF>
#include <QWidget>

#include <functional>

class QSpacerItem;

namespace nv {

class FocusText;
class V3Button;

class DeepOfflineCard : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadding = 12, kRadius = 22, kBorder = 1, kSpacing = 8, kGlyph = 16;

    DeepOfflineCard(const QString& title, const QString& line, const QString& tryAgain, std::function<void()> onRetry,
                    QWidget* parent = nullptr);

    FocusText* title() const { return m_title; }
    // Where the glyph is drawn, in the card's coordinates.
    QRectF glyphRect() const;
    V3Button* retryButton() const { return m_retry; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    FocusText* m_title;
    QSpacerItem* m_glyph;
    V3Button* m_retry;
};

} // namespace nv
