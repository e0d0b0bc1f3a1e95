// A small capsule that tags a state with a short text and, when given, a
// symbol before it; its tone (plain, ok, bad, warn) chooses ink and fill,
// each with its own light and dark colours. The text is shown as handed in
// and may wrap; it is what a screen reader reads.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QWidget>

#include <optional>

namespace nv {

struct NVViewEnv;

class QuobiStatusChip : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    enum class Tone { plain, ok, bad, warn };

    static constexpr qreal kGap = 5;
    static constexpr qreal kPadH = 10;
    static constexpr qreal kPadV = 5;
    static constexpr qreal kSymbol = 11;

    QuobiStatusChip(const QString& text, Tone tone, std::optional<QString> symbol = std::nullopt,
                    QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    Tone tone() const { return m_tone; }
    void setTone(Tone tone);

    // The tone's ink and fill where it is drawn.
    static QColor ink(Tone tone, const NVViewEnv& env);
    static QColor fill(Tone tone, const NVViewEnv& env);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    qreal lead() const;
    QSizeF textSize(const NVViewEnv& env, qreal width) const;

    QString m_text;
    Tone m_tone;
    std::optional<QString> m_symbol;
};

} // namespace nv
