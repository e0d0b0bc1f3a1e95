// The block at the top of a page: a large title (with an optional second run
// touching it), an optional sentence under it and an optional action. The
// action stands beside the words while they keep a width that grows with the
// text size, and drops under them otherwise. The eyebrow is not drawn: it only
// leads the spoken heading, "eyebrow, title".
#pragma once

#include "gui/design/DynamicTypeSize.h"
#include "gui/kit/NVTextRun.h"

#include <QWidget>

#include <optional>

namespace nv {

class NVRowLayout;
class NVRunsText;

class NVPageHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 20, kStackSpacing = 16, kPadBottom = 24;

    NVPageHeader(const QString& eyebrow, const QString& title, const std::optional<QString>& titleItalic = {},
                 const std::optional<NVTextRuns>& sentence = {}, QWidget* action = nullptr,
                 QWidget* parent = nullptr);

    // The width the words claim beside the action.
    static qreal wordsWidth(DynamicTypeSize size);
    static QString spokenLabel(const QString& eyebrow, const QString& title, const std::optional<QString>& italic);

    QWidget* words() const { return m_words; }
    bool actionBeside() const;

protected:
    bool event(QEvent* event) override;

private:
    QWidget* m_words;
    NVRowLayout* m_row;
};

} // namespace nv
