#include "gui/focus/FocusGoalsEditor.h"

#include "core/focus/NVFocusGoals.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVField.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace nv {

FocusGoalsEditor::FocusGoalsEditor(const V3Words& w, const QStringList& lines, OnEdit onEdit, QWidget* parent)
    : QWidget(parent), m_onEdit(std::move(onEdit))
{
    setObjectName(QStringLiteral("nv.deep.goals"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* title = new FocusText(w.t(QStringLiteral("focus.goals.title")), QuobiTokens::Typography::label,
                                &QuobiColors::ink2, true, this);
    column->addWidget(title);
    for (int i = 0; i < kLines; ++i) {
        const QString prompt = w.t(QStringLiteral("focus.goals.line"), {QuobiStrings::Arg::number(i + 1)});
        auto* field = new NVField(QString(), prompt, std::nullopt, false, this);
        field->input()->setAccessibleName(prompt);
        field->input()->setMaxLength(NVFocusGoals::kMaxLength);
        // A goal typed for a session not started yet keeps a quit from losing it unasked.
        field->holdUnsent();
        connect(field, &NVField::textChanged, this, [this, i](const QString& text) {
            while (m_lines.size() < kLines)
                m_lines.append(QString());
            if (m_lines[i] == text)
                return;
            m_lines[i] = text;
            if (m_onEdit)
                m_onEdit(m_lines);
        });
        column->addWidget(field);
        m_fields << field;
    }
    setLines(lines);
}

void FocusGoalsEditor::setLines(const QStringList& lines)
{
    m_lines = lines;
    while (m_lines.size() < kLines)
        m_lines.append(QString());
    for (int i = 0; i < kLines; ++i) {
        if (m_fields[i]->text() != m_lines[i])
            m_fields[i]->setText(m_lines[i]);
    }
}

} // namespace nv
