// Picks one value out of a short list, looking like the product's text
// fields: a small label above a 48-point rounded box that shows the chosen
// title, with a chevron at its trailing end. Clicking the box, or Space,
// Return or the down arrow while it has focus, opens a menu of the choices;
// choosing one sets the selection. It reads as a combo box named by its
// label whose value is the chosen title.
#pragma once

#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVChoice.h"

#include <QPointer>
#include <QWidget>

#include <QMenu>

namespace nv {

class NVFocusRing;
struct NVViewEnv;

class NVMenuField : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 6;
    static constexpr qreal kBoxHeight = 48;
    static constexpr qreal kPadH = 14;
    static constexpr qreal kChevron = 12;
    static constexpr qreal kChevronInset = 16;

    NVMenuField(const QString& label, const QList<NVChoice>& options, QWidget* parent = nullptr);

    QString label() const { return m_label; }
    const QList<NVChoice>& options() const { return m_options; }
    void setOptions(const QList<NVChoice>& options);

    QVariant selection() const { return m_selection; }
    void setSelection(const QVariant& value);
    // The title of the first choice holding the selection; empty when none does.
    QString current() const;

    // The box that opens the menu, in the field's coordinates.
    QRectF boxRect() const;
    // The open menu, while it is open.
    QMenu* menu() const { return m_menu; }
    void openMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::ComboBox; }
    QString accessibleValue() const override { return current(); }
    bool accessiblePressable() const override { return true; }
    void accessiblePress() override { openMenu(); }

Q_SIGNALS:
    // The selection changed, by the user or the caller.
    void selectionChanged(const QVariant& value);
    // The user chose a choice from the menu (also the one already chosen).
    void picked(const QVariant& value);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    qreal labelHeight(const NVViewEnv& env) const;
    qreal boxHeight(const NVViewEnv& env) const;
    void choose(qsizetype index);

    QString m_label;
    QList<NVChoice> m_options;
    QVariant m_selection;
    QPointer<QMenu> m_menu;
    NVFocusRing* m_ring;
};

} // namespace nv
