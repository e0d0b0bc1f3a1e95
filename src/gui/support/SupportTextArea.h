// The multi-line text box of the support screens: a caption, a bordered
// editor at least 120 points tall (longer texts scroll inside it) and an
// optional hint line under it. The text is the caller's: the box never trims,
// counts or limits it. While it holds text that is not sent, quitting asks first.
#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace nv {

class SupportTextArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinEditorHeight = 120;

    explicit SupportTextArea(const QString& label, const std::optional<QString>& hint = std::nullopt,
                             QWidget* parent = nullptr);

    void setLabel(const QString& label);
    // None takes the hint row away, gap and all.
    void setHint(const std::optional<QString>& hint);
    QString text() const;
    // Sets the text without moving the cursor when it is already the same.
    void setText(const QString& text);
    // `sent` went out (it stays on screen): a quit need not ask for it.
    // Edited into anything else, it is unsent again.
    void markSent(const QString& sent);
    QPlainTextEdit* editor() const { return m_editor; }
    QLabel* hint() const { return m_hint; }

Q_SIGNALS:
    void textChanged();

protected:
    // The feedback sheet's box is 10 points lower and has no hint.
    SupportTextArea(const QString& label, const std::optional<QString>& hint, int minHeight, QWidget* parent);
    bool event(QEvent* event) override;

private:
    QLabel* m_label;
    QWidget* m_box;
    QPlainTextEdit* m_editor;
    QLabel* m_hint;
};

} // namespace nv
