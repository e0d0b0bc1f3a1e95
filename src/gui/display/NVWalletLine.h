// The wallet in one line for other screens: the wallet's eyebrow over the
// balance in the money colour, and, when given an action, a button that
// opens the wallet at the trailing end. Read as one element.
#pragma once

#include <QWidget>

#include <functional>

namespace nv {

class NVButton;

class NVWalletLine : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 12, kStackGap = 4, kChevron = 10, kChevronGap = 4;

    NVWalletLine(const QString& balance, std::function<void()> onOpen = {}, QWidget* parent = nullptr);

    NVButton* openButton() const { return m_open; }

private:
    NVButton* m_open = nullptr;
};

} // namespace nv
