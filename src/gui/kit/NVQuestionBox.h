// A question asked before something happens that a person may regret
// (signing out, removing a site or the program): the platform's message box,
// its title and sentence shown as plain text, one button to go on and one to
// stay, and on each the kit's focus ring, which the platform's own frame
// round a default button does not show clearly enough.
#pragma once

class QMessageBox;
class QString;
class QWidget;

namespace nv::NVQuestionBox {

// Which answer Return gives; Escape always stays.
enum class Default { go, stay };

// The box over `parent`, not shown yet. Its buttons are named "yes" and "no".
QMessageBox* make(const QString& title, const QString& text, const QString& go, const QString& stay, Default answer,
                  QWidget* parent);

} // namespace nv::NVQuestionBox
