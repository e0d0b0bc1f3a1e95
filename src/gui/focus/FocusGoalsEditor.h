// The goals of a Deep Focus session as the person types them: three lines,
// each reported back as it is edited. It holds no list of its own beyond
// what it was last given.
#pragma once

#include "core/kit/V3Words.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace nv {

class NVField;

class FocusGoalsEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLines = 3;

    using OnEdit = std::function<void(const QStringList& lines)>;
    FocusGoalsEditor(const V3Words& w, const QStringList& lines, OnEdit onEdit, QWidget* parent = nullptr);

    // Shows these lines; a line being typed in keeps its caret.
    void setLines(const QStringList& lines);
    QStringList lines() const { return m_lines; }
    const QList<NVField*>& fields() const { return m_fields; }

private:
    QStringList m_lines;
    OnEdit m_onEdit;
    QList<NVField*> m_fields;
};

} // namespace nv
