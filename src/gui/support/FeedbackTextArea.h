// The feedback sheet's multi-line entry: a small label over a rounded box,
// the same box single-line entries are drawn on, its editor 110 points tall
// (longer texts scroll inside it).
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace nv {

class FeedbackTextArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinEditorHeight = 110;

    explicit FeedbackTextArea(const QString& label, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    QString text() const;
    QPlainTextEdit* editor() const { return m_editor; }

Q_SIGNALS:
    void textChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label;
    QWidget* m_box;
    QPlainTextEdit* m_editor;
};

} // namespace nv
