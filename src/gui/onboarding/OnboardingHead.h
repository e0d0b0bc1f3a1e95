// The head of a first-run step: the mascot (left out at the accessibility
// text sizes), the step title in the first-run heading style, and a lead
// line. Screen readers are moved to the title after every step change.
#pragma once

#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVTextStyle.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace nv {

class QuobiArt;

class OnboardingHead : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 12, kArtHeight = 200, kArtHeightXXXL = 140, kLineSize = 16;

    // The first-run heading: the large display style at 34 points, growing at most half again.
    static NVTextStyle h1();
    // How tall the mascot is at a text size; none at the accessibility sizes.
    static std::optional<qreal> artHeight(DynamicTypeSize size);

    OnboardingHead(const QString& title, const std::optional<QString>& line, const std::optional<QString>& art,
                   QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* line() const { return m_line; }
    QuobiArt* art() const { return m_art; }

private:
    QLabel* m_title;
    QLabel* m_line = nullptr;
    QuobiArt* m_art = nullptr;
};

} // namespace nv
