// The heading row at the top of a card: the title (and a second run after a
// middle dot) as one heading, with an eyebrow chip at the far end when one is
// given; the chip moves under the heading when the row does not fit.
#pragma once

#include <QWidget>

#include <optional>

namespace nv {

class NVEyebrow;
class NVRowLayout;
class NVRunsText;

class NVCardTitle : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 12, kSpacerMin = 8, kStackSpacing = 4, kPadBottom = 16;

    NVCardTitle(const QString& title, const std::optional<QString>& italic = {},
                const std::optional<QString>& eyebrow = {}, QWidget* parent = nullptr);

    static QString heading(const QString& title, const std::optional<QString>& italic);
    NVRunsText* headingText() const { return m_heading; }
    NVEyebrow* eyebrow() const { return m_eyebrow; }
    bool eyebrowBeside() const;

protected:
    bool event(QEvent* event) override;

private:
    void followHeadingWidth();
    NVRunsText* m_heading;
    NVEyebrow* m_eyebrow = nullptr;
    NVRowLayout* m_row;
};

} // namespace nv
