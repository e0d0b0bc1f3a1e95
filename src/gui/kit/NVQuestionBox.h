// A question asked before something happens that a person may regret
// (signing out, removing a site or the program): a small sheet in the kit's
// look with the question as its heading over a plain sentence, and the two
// answers in equal columns 12 points apart (one above the other when their
// words need the room), the one that stays first. The default answer is the
// main button and has the keys when the sheet opens, so Return gives it;
// Return on the other answer gives that one. Escape, like closing the
// window, stays. Text size and look follow the window's, as a page's do.
#pragma once

#include "gui/kit/NVFitSheet.h"

namespace nv {

class NVButton;
class NVRunsText;

class NVQuestionBox : public NVFitSheet {
    Q_OBJECT
public:
    // Which answer Return gives; Escape always stays.
    enum class Default { go, stay };
    static constexpr qreal kWidth = 520, kPadding = 32, kSpacing = 20, kLineGap = 8, kGap = 12, kPairMin = 380;

    // The box over `parent`'s window, not shown yet. Its answers are named "yes" and "no".
    static NVQuestionBox* make(const QString& title, const QString& text, const QString& go, const QString& stay,
                               Default answer, QWidget* parent);

    QString title() const;
    QString text() const;
    NVButton* goButton() const { return m_go; }
    NVButton* stayButton() const { return m_stay; }
    NVButton* defaultButton() const { return m_default; }
    // Whether the person went on: false after the stay answer, Escape or closing.
    bool wentOn() const { return result() == QDialog::Accepted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    NVQuestionBox(Parts parts, const QString& title, const QString& text, const QString& go, const QString& stay,
                  Default answer, QWidget* parent);
    // Side by side only while both answers stand on one line.
    void fitAnswers();

    NVRunsText* m_title;
    NVRunsText* m_text;
    NVButton* m_go;
    NVButton* m_stay;
    NVButton* m_default;
};

} // namespace nv
