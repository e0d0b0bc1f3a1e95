// Shows its content only once it has been on screen for ten seconds in a
// row; taken off screen earlier, it starts the wait again next time.
#pragma once

#include <QTimer>
#include <QWidget>

namespace nv {

class NVSlowOnly : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWaitMs = 10'000;

    explicit NVSlowOnly(QWidget* content, QWidget* parent = nullptr);
    bool slow() const { return m_slow; }
    QWidget* content() const { return m_content; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* m_content;
    QTimer m_timer;
    bool m_slow = false;
};

} // namespace nv
