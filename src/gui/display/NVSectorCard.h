// One protected area for today: its picture tile and name, one big figure
// (minutes left, a countdown, a word or a state tag), a bar (or, for short
// videos, a fixed sub-line), a sentence with its key values in bold, for a
// closed site the caged mascot, a foot line, and while the area is closed or
// waiting the doors and the wallet offer that can open it. It only draws
// its inputs; pressing calls the caller's actions.
#pragma once

#include "core/display/NVLineText.h"
#include "core/display/NVSector.h"
#include "core/display/NVWalletSlot.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace nv {

class NVDoorPair;
class NVStateTag;

class NVSectorCard : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        NVSector sector;
        std::optional<NVDoorPairStatus> doors;
        std::optional<qint64> doorsLeft;
        NVWalletSlot wallet;
        bool fillsRow = false;
    };
    struct Actions {
        std::function<void(NVDoorKind)> onDoor;
        std::function<void()> onUseWallet;
        std::function<void()> onSignIn;
    };

    explicit NVSectorCard(Inputs inputs, Actions actions = {}, QWidget* parent = nullptr);

    void setInputs(Inputs inputs);
    const Inputs& inputs() const { return m_in; }

    // What the card shows at a moment.
    QString figureText(const QDateTime& now) const;
    std::optional<QString> unitText() const;
    QString figureSpoken(const QDateTime& now) const;
    std::optional<QString> tagText(const QDateTime& now) const;
    double barFraction(const QDateTime& now) const;
    std::optional<QList<NVLineText::Run>> line(const QDateTime& now) const;
    std::optional<QString> foot(const QDateTime& now) const;
    bool showsCage() const;
    bool showsActions() const;

    // The fill of a site's bar (YouTube red, the others violet).
    static QColor appColor(NVSector::Key key);

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    void build();
    void retext();

    Inputs m_in;
    Actions m_actions;
    QTimer m_tick;
    QLabel* m_figure = nullptr;
    QLabel* m_unit = nullptr;
    NVStateTag* m_tag = nullptr;
    QWidget* m_bar = nullptr;
    QLabel* m_line = nullptr;
    QLabel* m_foot = nullptr;
};

} // namespace nv
