// A one-sentence warning on an alert card, its first words in the semibold
// face, with an optional quiet button. The button follows the sentence on
// its line when both fit, and goes under it otherwise.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class NVButton;
class NVRowLayout;
class NVRunsText;
class NVStateGlyph;

class NVAlertBanner : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kGlyph = 14, kGap = 10, kStackSpacing = 4, kStackedShift = 10;
    static constexpr qreal kPadding = 12, kRadius = 14;

    NVAlertBanner(const QString& lead, const QString& text, const std::optional<QString>& linkTitle = {},
                  std::function<void()> action = {}, QWidget* parent = nullptr);

    NVRunsText* sentence() const { return m_sentence; }
    NVButton* button() const { return m_button; }
    bool buttonInline() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeGlyph();
    void followSentenceWidth();
    QWidget* m_body;
    NVStateGlyph* m_glyph;
    NVRunsText* m_sentence;
    NVButton* m_button = nullptr;
    NVRowLayout* m_row;
};

} // namespace nv
