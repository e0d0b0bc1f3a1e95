// A card of the mascot screens: its content padded on every side and as wide
// as offered, on a rounded face of `surface` with a 2-point `line` border,
// resting on a `line` lip 3 points lower, with room kept below for the lip.
#pragma once

#include <QVBoxLayout>
#include <QWidget>

namespace nv {

class QuobiCard : public QWidget {
    Q_OBJECT
public:
    explicit QuobiCard(qreal padding, QWidget* parent = nullptr);

    QVBoxLayout* content() const { return m_content; }
    // Lets content that wraps take the height its width needs, which a
    // top-aligned content would keep to a one-line guess.
    void letContentWrap();
    // The face, without the lip's room below it.
    QRectF faceRect() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QVBoxLayout* m_content;
};

// A card whose content may wrap: its rows take the height their width needs,
// which a top-aligned content would keep to a one-line guess.
QuobiCard* quobiWrappingCard(qreal padding, QWidget* parent = nullptr);

} // namespace nv
