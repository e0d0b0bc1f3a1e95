// Takes a one-time code: one box per digit, fed by a near-invisible entry
// laid over them, so typing, pasting and screen readers all go through an
// ordinary entry while the person sees the boxes. Whatever reaches the entry
// keeps only its decimal digits, of any script, as ASCII digits, up to the
// code's length; the box after the last digit is marked while it has focus.
// Nothing is submitted: the caller watches codeChanged().
#pragma once

#include <QWidget>

class QLineEdit;

namespace nv {

class NVOTPField : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 6;
    static constexpr qreal kBoxWidth = 44;
    static constexpr qreal kBoxHeight = 54;
    static constexpr qreal kBoxGap = 8;

    NVOTPField(int length, const QString& label, QWidget* parent = nullptr);

    QString code() const { return m_code; }
    // A code set here is shown as it is, unfiltered.
    void setCode(const QString& code);
    int length() const { return m_length; }
    QLineEdit* input() const { return m_input; }

    // The box marked as the next to fill; -1 without focus or boxes.
    int caretBox() const;
    // Where box i sits, in the field's coordinates.
    QRectF boxRect(int index) const;

    // What a typed, pasted or filled-in text leaves of a code: its decimal
    // digits of any script as ASCII digits, in order, at most `length`.
    static QString filtered(const QString& text, int length);

Q_SIGNALS:
    void codeChanged(const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void take(const QString& edited);
    void store(const QString& code);

    int m_length;
    QString m_code;
    QWidget* m_stack;
    QLineEdit* m_input;
};

} // namespace nv
