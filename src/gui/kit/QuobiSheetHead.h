// The standard head of a sheet: the mascot's picture beside a title block
// (an optional eyebrow chip, the title, an optional line under it).
#pragma once

#include <QWidget>

#include <optional>

namespace nv {

class NVRunsText;
class QuobiArt;

class QuobiSheetHead : public QWidget {
    Q_OBJECT
public:
    QuobiSheetHead(const QString& art, const QString& title, const std::optional<QString>& line,
                   const std::optional<QString>& chip, qreal artSize, QWidget* parent = nullptr);

    QuobiArt* art() const { return m_art; }
    NVRunsText* title() const { return m_title; }

private:
    QuobiArt* m_art;
    NVRunsText* m_title;
};

} // namespace nv
