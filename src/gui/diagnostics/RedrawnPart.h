// The drawn-again part of a section: the holder's one child in its layout,
// replaced as a whole by a fresh one whenever what it shows changes.
#pragma once

class QWidget;

namespace nv {

class RedrawnPart {
public:
    explicit RedrawnPart(QWidget* holder) : m_holder(holder) {}

    // `next` takes the place of the part shown so far, which goes.
    void show(QWidget* next);
    QWidget* current() const { return m_current; }

private:
    QWidget* m_holder;
    QWidget* m_current = nullptr;
};

} // namespace nv
