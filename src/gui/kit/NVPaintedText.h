// Text a painter draws into a box of its own (a card's title, a chart's
// label, a chip's word) rather than through a label: laid out so that a word
// wider than its box breaks inside itself instead of spilling past the box,
// and measured against the box, so that a test can see painted text that
// does not fit. Layout tests see labels; only this sees what a painter draws.
#pragma once

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

class QFont;
class QPainter;

namespace nv {

class NVPaintedText {
public:
    // The size `text` needs in `font` at most `width` wide, with drawText's
    // flags; wrapped text breaks at words, inside one only when it is wider than `width`.
    static QSizeF measure(const QFont& font, qreal width, int flags, const QString& text);
    // Draws `text` into `box` in the painter's font and pen; `owner` is the widget it paints.
    static void draw(QPainter& p, const QRectF& box, int flags, const QString& text, const QWidget* owner);

    // A text drawn while a recorder lived that needed more room than its box.
    struct Overflow {
        QPointer<const QWidget> owner;
        QString text;
        QSizeF needed;
        QRectF box;
    };
    // Collects overflows from every painter while it lives (tests only; one at a time).
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;
        const QList<Overflow>& overflows() const { return m_overflows; }

    private:
        friend class NVPaintedText;
        QList<Overflow> m_overflows;
    };

private:
    static Recorder*& recorder();
};

} // namespace nv
