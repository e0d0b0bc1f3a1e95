// The searchable list of countries (or of one country's regions) laid over
// the first run: type to narrow it, arrows and Return to choose, Escape to
// cancel. Its first row is "Rather not say", which chooses no code.
#pragma once

#include "core/onboarding/OnboardingModel.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;

namespace nv {

class NVButton;

class NVPlacePicker : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kListHeight = 430, kWidth = 420, kPadding = 16, kSpacing = 12, kRadius = 14;

    struct Actions {
        std::function<void(const std::optional<QString>& code)> chooseCountry;
        std::function<void(const std::optional<NVSetupPlace::Region>& region, const QString& country)> chooseRegion;
        std::function<void()> back;
        std::function<void()> cancel;
    };

    NVPlacePicker(const NVPlacePickerRoute& route, const NVSetupPlace& current, Actions actions, QWidget* parent = nullptr);

    QLineEdit* search() const { return m_search; }
    QListWidget* list() const { return m_list; }
    // Narrows the rows to those whose name holds the text, ignoring case.
    void filter(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseCurrent();

    NVPlacePickerRoute m_route;
    Actions m_actions;
    QWidget* m_panel;
    QLineEdit* m_search;
    QListWidget* m_list;
};

} // namespace nv
