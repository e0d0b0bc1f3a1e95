// The container of a sheet: a head, a body and a foot at a fixed width. Head
// and foot keep their full heights; the sheet is exactly as tall as its parts
// until it would pass 612 points (or its window's height, or its screen's),
// and then only the body scrolls; head and foot that would leave the body
// too little room scroll with it. It opens wholly on its window's screen.
// With `whole` it is drawn at full length, never scrolling.
// It reports where its parts ended up: "head", "foot" and every view inside
// marked with nvSheetMeasure, in the sheet's own coordinates.
#pragma once

#include <QDialog>
#include <QMap>
#include <QRectF>

#include <functional>

class QBoxLayout;
class QScrollArea;

namespace nv {

using NVSheetFrames = QMap<QString, QRectF>;

// Marks a view inside a sheet to be reported under `name`; when two carry
// one name, the later one in the sheet wins.
void nvSheetMeasure(QWidget* widget, const QString& name);

// Titles a sheet's window after the sheet's name when it was given no title of
// its own, so the desktop lists it by what it is, not by the program's name.
void nvTitleSheetWindow(QWidget* sheet);

class NVFitSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr qreal kMaxHeight = 612;
    using OnMeasure = std::function<void(const NVSheetFrames&)>;

    // Takes head, body and foot as children. A sheet given a parent is modal over that window.
    NVFitSheet(qreal width, qreal padding, qreal spacing, bool whole, OnMeasure onMeasure, QWidget* head,
               QWidget* body, QWidget* foot, QWidget* parent = nullptr);

    bool whole() const { return m_whole; }
    // Whether head and foot scroll with the body, lacking the room to stay put.
    bool spilled() const { return m_spilled; }
    // The body's scroll area; none when drawn whole.
    QScrollArea* scroller() const { return m_scroller; }
    // The tallest the sheet may be: the cap, or a smaller window's height, or what its screen leaves.
    qreal heightCap() const;
    // A sheet of its own bounds: never shorter than `min` (the body's room
    // grows), never taller than `max` (in place of the usual cap; a smaller
    // window still lowers it). Not when whole.
    void setHeightRange(qreal min, qreal max);
    // The body's room grows with the sheet's least height too, for a body
    // that centres its content in it.
    void setBodyFills(bool fills);
    // Fits the sheet's height to its parts again (done by itself when the body changes).
    void refit();
    NVSheetFrames frames() const;
    // The three parts it was given, for sheets that fill them after construction.
    QWidget* headPart() const { return m_head; }
    QWidget* bodyPart() const { return m_body; }
    QWidget* footPart() const { return m_foot; }

protected:
    // Head, body and foot made before a sheet's own constructor hands them on to this one.
    struct Parts {
        QWidget* head = new QWidget;
        QWidget* body = new QWidget;
        QWidget* foot = new QWidget;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void publishFrames();
    void spill(bool on);
    qreal m_width, m_padding, m_spacing;
    bool m_whole;
    OnMeasure m_onMeasure;
    QWidget* m_head;
    QWidget* m_body;
    QWidget* m_foot;
    QScrollArea* m_scroller = nullptr;
    QBoxLayout* m_column = nullptr;
    // Head and foot, each in a row as far in as the body's page.
    qreal m_gutter = 0;
    // The same room above and below the body, taken from the gaps beside it.
    int m_ringRoom = 0;
    QBoxLayout* m_headRow = nullptr;
    QBoxLayout* m_footRow = nullptr;
    QBoxLayout* m_page = nullptr;
    bool m_spilled = false;
    NVSheetFrames m_published;
    bool m_fitting = false;
    qreal m_minHeight = 0;
    qreal m_maxHeight = kMaxHeight;
    bool m_bodyFills = false;
};

} // namespace nv
