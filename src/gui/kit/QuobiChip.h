// A small chip of the mascot screens: a short text, shown as handed in, on a
// capsule. `plain` follows the world's colour set; `ok`, `warn` and `bad`
// take the status colours of the light or the dark scheme.
#pragma once

#include "gui/design/TextLanguage.h"
#include "gui/design/TypeSetting.h"

#include <QWidget>

namespace nv {

enum class QuobiChipKind { plain, ok, warn, bad };

struct NVViewEnv;

class QuobiChip : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 10, kPadV = 4;

    QuobiChip(const QString& text, QuobiChipKind kind, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    QuobiChipKind kind() const { return m_kind; }
    static QColor fill(QuobiChipKind kind, const NVViewEnv& env);
    static QColor ink(QuobiChipKind kind, const NVViewEnv& env);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // What the text is drawn in.
    TypeSetting textSetting() const;

protected:
    // The kit's chip follows the interface language; a scene page's the mascot's.
    void setTextLanguage(TextLanguage language);
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    QString m_text;
    QuobiChipKind m_kind;
    TextLanguage m_language = TextLanguage::interface;
};

} // namespace nv
