// The feedback sheet's multi-line entry: the support text box without a hint,
// its editor 110 points tall.
#pragma once

#include "gui/support/SupportTextArea.h"

namespace nv {

class FeedbackTextArea : public SupportTextArea {
    Q_OBJECT
public:
    static constexpr int kMinEditorHeight = 110;

    explicit FeedbackTextArea(const QString& label, QWidget* parent = nullptr)
        : SupportTextArea(label, std::nullopt, kMinEditorHeight, parent)
    {
    }
};

} // namespace nv
