// One row of the menu-bar panel: an icon, a name and a value at the
// trailing edge, side by side at ordinary text sizes and stacked at the
// accessibility sizes; read as one element. Its value is a figure or a
// state tag and is set again on every tick without rebuilding the row.
#pragma once

#include "core/kit/NVIconKind.h"
#include "core/shell/MenuBarPanelFacts.h"

#include <QWidget>

class QBoxLayout;
class QLabel;

namespace nv {

class NVStateTag;

// The figure or tag at a row's end.
class MenuBarRowValue : public QWidget {
    Q_OBJECT
public:
    explicit MenuBarRowValue(QWidget* parent = nullptr);
    void set(const MenuBarPanelFacts::RowValue& value);
    // What it says now, for the row's accessible name.
    QString text() const;

private:
    QLabel* m_figure;
    NVStateTag* m_tag;
    bool m_money = false;
};

class MenuBarRow : public QWidget {
    Q_OBJECT
public:
    // `value` may be null (a head row without a value); the row adopts it.
    MenuBarRow(NVIconKind icon, const QString& name, QWidget* value, bool stacked, QWidget* parent = nullptr);
    // Names the row anew from its name and its value's words.
    void speak(const QString& valueText);

    // The wallet and focus sections' row layout on `host`.
    static QBoxLayout* sectionLayout(QWidget* host, bool stacked);

private:
    QString m_name;
};

} // namespace nv
