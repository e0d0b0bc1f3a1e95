// Lays the place picker over the whole of a screen or sheet: a dimmed layer
// that swallows every click (so nothing behind is reached and the picker
// stays), the picker centred on it with its list as tall as the room allows.
// The presenting screen makes it to show the picker and deletes it to dismiss.
// While it shows, the keys go to the card itself, not into its search field
// (a control left with them under the card would act on the screen behind),
// and Tab goes round the card's own controls, so what lies behind is out of
// reach without being drawn as switched off; when it goes, the keys return
// to where they were.
#pragma once

#include <QPointer>
#include <QWidget>

namespace nv {

class NVPlacePicker;

class NVPlacePickerOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kScrim = 0.5, kChrome = 290, kMinList = 176, kMaxList = 430;

    // Covers `host` and follows its size; takes the picker.
    NVPlacePickerOverlay(NVPlacePicker* picker, QWidget* host);
    ~NVPlacePickerOverlay() override;

    NVPlacePicker* picker() const { return m_picker; }
    // The list's limit for an available height.
    static qreal listHeight(qreal available);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void place();

    NVPlacePicker* m_picker;
    QPointer<QWidget> m_keysWere;
};

} // namespace nv
