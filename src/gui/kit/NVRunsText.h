// A paragraph of plain text made of runs (a bold lead, an amount in the money
// colour, a second title run in the accent ink), laid out as one text so it
// wraps as one sentence. Nothing is read as markup: words from the engine,
// the server or the user show exactly as they are. The widget's own font is
// the surrounding style (bind it with nvType); it measures its height for a
// width and reads to a screen reader as static text or a heading.
#pragma once

#include "gui/design/QuobiTextStyle.h"
#include "gui/design/TextLanguage.h"
#include "gui/design/TypeSetting.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVTextRun.h"

#include <QWidget>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

namespace nv {

struct NVViewEnv;

QColor resolve(const NVInk& ink, const NVViewEnv& env);

// The text lies inside the widget's contents margins.
class NVRunsText : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    explicit NVRunsText(const NVTextRuns& runs = {}, QWidget* parent = nullptr);
    explicit NVRunsText(const QString& text, QWidget* parent = nullptr);
    ~NVRunsText() override;

    void setRuns(const NVTextRuns& runs);
    void setText(const QString& text) { setRuns({NVTextRun{text}}); }
    const NVTextRuns& runs() const { return m_runs; }
    QString text() const { return plainText(m_runs); }

    // Sets the text in a mascot style at the user's text size, in the faces
    // of the language it follows, instead of the widget's font.
    void setQuobiStyle(const QuobiTextStyle& style, TextLanguage language = TextLanguage::chosen);

    // The font of the runs that set none of their own.
    QFont drawnFont() const;

    // The colour of runs without their own; the palette's text when unset.
    void setColor(const NVInk& color);
    // Lines centred instead of at the leading edge.
    void setCentered(bool centered);
    // Lines end at the trailing edge (amounts in a column).
    void setTrailing(bool trailing);
    // Off: one line at its natural width, never wrapped.
    void setWraps(bool wraps);
    // On: its least width is its longest word's, so a layout that heeds the
    // least width never breaks a word in two (a short column stacks instead).
    void setKeepsWords(bool keeps);
    // One line that gives way: drawn smaller, down to `scale` of its size,
    // when its width is short, and cut with an ellipsis only below that.
    void setShrinks(qreal scale);
    // How much smaller the line is drawn at its present width (1 when whole).
    qreal shownScale() const;
    bool isElided() const;
    // Read as a heading.
    void setHeading(bool heading);
    bool isHeading() const { return m_heading; }
    // Not read out (a separator, a mark).
    void setDecorative(bool decorative) { m_decorative = decorative; }
    bool isDecorative() const { return m_decorative; }

    // The natural width of the longest paragraph and the height at a width.
    qreal idealWidth() const;
    // The natural width of its longest word (what lies between two places a line may break).
    qreal longestWordWidth() const;
    // The lines as drawn at its present width, each with the spaces it ends on.
    QStringList shownLines() const;
    qreal heightAt(qreal width) const;
    // The baseline of the first line, from the top.
    qreal firstBaseline() const;

    QAccessible::Role accessibleRole() const override;
    void addAccessibleState(QAccessible::State& state) const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wraps; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    struct Laid;
    struct Kept;
    // How many layouts of its text the widget keeps, newest first.
    static constexpr size_t kKept = 4;
    // `wholeWords`: a word longer than the width overflows it instead of breaking.
    Laid lay(const NVViewEnv& env, qreal width, bool wholeWords = false) const;
    void paintShrunk(QPainter& p, const Laid& laid, const QRect& inner) const;
    qreal horizontalMargins() const;
    TypeSetting baseSetting(const NVViewEnv& env) const;

    NVTextRuns m_runs;
    std::optional<NVInk> m_color;
    std::optional<QuobiTextStyle> m_quobiStyle;
    TextLanguage m_quobiLanguage = TextLanguage::chosen;
    bool m_centered = false;
    bool m_trailing = false;
    bool m_wraps = true;
    bool m_keepsWords = false;
    qreal m_minScale = 1;
    bool m_shrinks = false;
    bool m_heading = false;
    bool m_decorative = false;
    mutable std::vector<Kept> m_kept;
};

} // namespace nv
