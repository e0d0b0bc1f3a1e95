// The frame the two tester screens share: the mascot and a title over a few
// lines, an optional link, and two buttons, centred in the window.
#pragma once

#include <QPair>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <optional>

class QLabel;

namespace nv {

class NVButton;
class NVTextLink;

class TesterScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kMaxWidth = 620, kPadding = 32, kSpacing = 20;

    NVButton* firstButton() const { return m_first; }
    NVButton* secondButton() const { return m_second; }
    NVTextLink* link() const { return m_link; }

protected:
    struct Words {
        QString name;
        QString art;
        QString title;
        QStringList lines;
        std::optional<QPair<QString, QUrl>> link;
        QString first, second; // the primary button, then the other
    };
    TesterScreen(const Words& words, QWidget* parent);

private:
    NVButton* m_first;
    NVButton* m_second;
    NVTextLink* m_link = nullptr;
};

} // namespace nv
