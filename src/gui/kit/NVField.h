// The product's labelled single-line entry for text or a password: a small
// label, a 48-point rounded box whose border turns to the accent while the
// field has keyboard focus, and an optional hint line under it. The label,
// prompt and hint are shown as handed in; the text is the caller's to read.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPainter;

namespace nv {

class NVFieldBox;
struct NVViewEnv;

class NVField : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 6;
    static constexpr qreal kMinHeight = 48;
    static constexpr qreal kPadH = 14;
    static constexpr qreal kPadV = 8;

    NVField(const QString& label, const QString& prompt, std::optional<QString> hint = std::nullopt,
            bool secure = false, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* input() const { return m_input; }
    // The line under the box; none without a hint.
    QLabel* hint() const { return m_hint; }
    // Whether the box shows the focused border.
    bool focused() const;
    // How wide the field must be to show its whole prompt.
    int promptWidth() const;
    // For the fields of a sheet that sends what the person types: while the
    // field holds such text, unsent, a quit asks first (NVUnsentText), as long
    // as `offered` says it is on offer (by default while the field shows).
    void holdUnsent(std::function<bool()> offered = {});
    // `sent` went out: a quit need not ask for it until it is edited.
    void markSent(const QString& sent);
    // Its height at its width: a hint wrapped narrower than it would like takes more lines.
    QSize sizeHint() const override;

    // The box every entry of the product is drawn on: `surface`, with a
    // 2-point border inside its edge, `accent` while focused, else `hairline`.
    static void paintBox(QPainter& p, const QRectF& rect, bool focused, const NVViewEnv& env);
    // Entry text colours: the text, the prompt in `text3`, a quiet selection.
    static void colorInput(QWidget* input, const NVViewEnv& env);
    // The small label above an entry, shown as plain text.
    static QLabel* makeLabel(const QString& text, QWidget* parent);
    // The rounded box of an entry of `field`: `input` inside it in the entry
    // type, named and labelled by `title`, and the field's focus going to it.
    static NVFieldBox* holdInput(QWidget* field, QWidget* input, QLabel* title);

Q_SIGNALS:
    void textChanged(const QString& text);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_box;
    QLineEdit* m_input;
    QLabel* m_hint = nullptr;
};

} // namespace nv
