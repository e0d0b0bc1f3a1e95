// One row of a settings card: an optional icon plate, the title and an
// optional second line, and a trailing control of the caller's choice. The
// control stays beside the words while they keep a readable width (growing
// with the text size) and drops under them otherwise. At least 48 points
// high, with an optional hairline under it.
#pragma once

#include "gui/design/DynamicTypeSize.h"

#include <QWidget>

#include <optional>

namespace nv {

class NVRowLayout;
class NVRunsText;

class NVSettingsRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 16, kStackSpacing = 8, kPadV = 12, kMinHeight = 48, kIconSize = 34;

    NVSettingsRow(const QString& title, const std::optional<QString>& sub = {}, bool divider = false,
                  const std::optional<QString>& icon = {}, QWidget* trailing = nullptr, QWidget* parent = nullptr);

    // A row title's words (the desktop body text, medium), for titles set
    // apart from a row.
    static NVRunsText* titleText(const QString& text, QWidget* parent = nullptr);

    // The width the words keep beside the control.
    static qreal minWords(DynamicTypeSize size);

    QWidget* words() const { return m_words; }
    // New words for the second line of a row made with one.
    void setSub(const QString& sub);
    QWidget* trailing() const { return m_trailing; }
    bool trailingBeside() const;

protected:
    bool event(QEvent* event) override;

private:
    QWidget* m_words;
    QWidget* m_trailing;
    NVRowLayout* m_row;
};

} // namespace nv
