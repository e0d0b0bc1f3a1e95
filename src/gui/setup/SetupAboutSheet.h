// What the age and the place sheets share: the mascot header, a content
// column, the note that these answers move no slider and no limit, and
// Cancel and Save (Escape and Return, while `keysOn` allows).
#pragma once

#include "gui/kit/NVFitSheet.h"

#include <functional>
#include <optional>

class QVBoxLayout;

namespace nv {

class NVButton;

class SetupAboutSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 600, kPadding = 32, kSpacing = 20, kPairMin = 380;

    NVButton* cancelButton() const { return m_cancel; }
    NVButton* saveButton() const { return m_save; }

protected:
    SetupAboutSheet(Parts parts, const QString& art, const QString& title, const std::optional<QString>& line,
                    std::function<bool()> keysOn, QWidget* parent);

    // Where a sheet puts its own content, above the note.
    QVBoxLayout* content() const { return m_content; }
    // Save's work; the sheet closes afterwards in every case.
    virtual void store() = 0;

private:
    QVBoxLayout* m_content;
    NVButton* m_cancel;
    NVButton* m_save;
};

} // namespace nv
