// What one run of the engine install looks like: a title for the phase, the
// six-segment rule, the six steps each with a glyph and a state word, the
// flow's detail line, the reason and two buttons when the run stopped, and
// the installer's log behind "Details". It never starts a run; its buttons
// retry the run, retry the certificate or put the flow back to rest. A
// sheet may draw it in slices: the head (title and rule), the body (steps,
// lines and log; the only slice that announces) and the outcome buttons.
#pragma once

#include "core/install/InstallFlow.h"
#include "core/kit/NVStateGlyphKind.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace nv {

class InstallProgressRule;
class NVButton;
class NVSpinner;
class NVStateGlyph;
class Prefs;
class QuobiWait;

class InstallProgressView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 16, kRowSpacing = 8, kRowGap = 12, kGlyphFrame = 16, kGlyphSize = 12;
    static constexpr qreal kActiveSize = 14, kButtonsMinWidth = 420, kButtonSpacing = 12, kLogHeight = 150;
    static constexpr qreal kLogRadius = 8, kLogPadding = 12, kSpinnerScale = 0.7, kSpinnerControl = 16;

    enum class Part { all, head, body, buttons };

    // `installed` tells whether the engine is installed now (a failed first
    // install offers "Back", anything else "Later").
    InstallProgressView(InstallFlow& flow, std::function<bool()> installed = {}, Prefs* prefs = nullptr,
                        QWidget* parent = nullptr, Part part = Part::all);

    Part part() const { return m_part; }
    // Whether this computer is protected, by the rule every screen reads: a
    // finished install says protection is on only then. None: it is taken as on.
    void setProtectedNow(std::function<bool()> protectedNow);

    static QString title(const InstallFlow::Phase& phase, InstallFlow::Mode mode, bool protectedNow = true);
    // The row's glyph; none while the row's step runs, where the spinner turns.
    static std::optional<NVStateGlyphKind> glyph(const InstallFlow::Phase& phase, int step, int row);
    static QString stepWord(const InstallFlow::Phase& phase, int step, int row);
    static QString announcement(const InstallFlow::Phase& phase, InstallFlow::Mode mode, bool protectedNow = true);

    QLabel* titleLabel() const { return m_title; }
    InstallProgressRule* rule() const { return m_rule; }
    QWidget* stepRow(int i) const { return m_rows.value(i); }
    NVSpinner* spinner(int i) const { return m_spinners.value(i); }
    QLabel* middleLine() const { return m_middle; }
    // The waiting indicator while a run works; none otherwise.
    QuobiWait* wait() const { return m_wait; }
    QLabel* outcomeLabel() const { return m_outcome; }
    bool buttonsShown() const;
    NVButton* firstButton() const { return m_first; }
    NVButton* secondButton() const { return m_second; }
    NVButton* detailsButton() const { return m_details; }
    QPlainTextEdit* logView() const { return m_log; }

private:
    void refresh();
    // Whether a piece of the whole view belongs to this slice.
    bool drawsHead() const { return m_part == Part::all || m_part == Part::head; }
    bool drawsBody() const { return m_part == Part::all || m_part == Part::body; }
    bool drawsButtons() const { return m_part == Part::all || m_part == Part::buttons; }
    void showWait(bool engine);
    void pressFirst();
    void pressSecond();
    Prefs& prefs() const;

    QPointer<InstallFlow> m_flow;
    Part m_part;
    std::function<bool()> m_installed;
    std::function<bool()> m_protectedNow;
    Prefs* m_prefs;
    QLabel* m_title;
    InstallProgressRule* m_rule;
    QList<QWidget*> m_rows;
    QList<NVStateGlyph*> m_glyphs;
    QList<NVSpinner*> m_spinners;
    QList<QLabel*> m_names;
    QLabel* m_middle;
    QuobiWait* m_wait = nullptr;
    bool m_waitForEngine = false;
    QVBoxLayout* m_column;
    QLabel* m_outcome;
    QWidget* m_buttons;
    NVButton* m_first;
    NVButton* m_second;
    NVButton* m_details;
    QWidget* m_logBox;
    QPlainTextEdit* m_log;
    InstallFlow::Phase m_announced;
};

} // namespace nv
