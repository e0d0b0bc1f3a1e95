// One minute choice of a daily limit row ("10 min"): plain text, or the
// accent face with a hard lip under it while it is the selected value.
#pragma once

#include <QAbstractButton>

namespace nv {

class LimitsMinuteButton : public QAbstractButton {
    Q_OBJECT
public:
    LimitsMinuteButton(qint64 minutes, bool selected, const QString& spoken, QWidget* parent = nullptr);

    qint64 minutes() const { return m_minutes; }
    bool selected() const { return m_selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont labelFont() const;

    qint64 m_minutes;
    bool m_selected;
};

} // namespace nv
