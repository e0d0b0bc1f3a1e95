/*
 * Keeps one column of widgets and shows or hides them to suit each model: a single button serves
 * both ways out, the text lines appear only when they have text, and the slow-exit view is created
 * and dropped on demand. setModel() stores the model before drawing it, and the button's click
 * handler reads that stored model, so the action matches what is on screen. The constructor ends
 * in setModel(), so the first model takes the same path as later ones.
 */
#include "gui/focus/DeepExitPanel.h"

#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/focus/SlowExitView.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"

#include <QVBoxLayout>

namespace nv {

namespace {

constexpr qreal kLockGlyph = 12;

FocusText* panelLine(const Color& ink, const QString& name, QWidget* parent)
{
    auto* line = new FocusText(QString(), QuobiTokens::Typography::small, std::nullopt, true, parent);
    line->setFixedInk(ink);
    line->setObjectName(name);
    line->hide();
    return line;
}

// Absent text hides the line, while text that is present but empty still shows it and takes up its
// row.
void panelShow(FocusText* line, const std::optional<QString>& text, Qt::Alignment align = Qt::AlignLeft)
{
    line->setVisible(text.has_value());
    if (!text)
        return;
    line->setText(*text);
    line->setAccessibleName(*text);
    line->setAlignment(align | Qt::AlignVCenter);
}

} // namespace

DeepExitPanel::DeepExitPanel(const DeepExitModel& model, const V3DeepSession& session, Actions actions, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("nv.deep.exitPanel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* column = nvVStack(kSpacing, {}, this);
    m_button = new V3Button(QString(), V3ButtonKind::ghost, true, false, this);
    // The ways out keep the free world's dark colours whatever surrounds them.
    v3Theme(m_button, QuobiWorld::free, QuobiMode::dark);
    m_button->hide();
    // Connected once and decided at click time, because the same button changes meaning between
    // models. Anything but CancelStart means a break here; the states without an action keep the
    // button hidden.
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        const bool cancel = std::holds_alternative<DeepExitModel::CancelStart>(m_model.primary);
        const auto& action = cancel ? m_actions.onCancel : m_actions.onBreak;
        if (action)
            action();
    });
    m_primaryLine = panelLine(QuobiTokens::Deep::noteInk, QStringLiteral("primaryLine"), this);
    m_failure = panelLine(QuobiTokens::Deep::warnInk, QStringLiteral("failure"), this);
    m_note = panelLine(QuobiTokens::Deep::noteInk, QStringLiteral("note"), this);
    column->addWidget(m_button);
    column->addWidget(m_primaryLine);
    column->addWidget(m_failure);
    column->addWidget(m_note);
    setModel(model, session);
}

void DeepExitPanel::setModel(const DeepExitModel& model, const V3DeepSession& session)
{
    m_model = model;
    m_session = session;
    showPrimary();
    panelShow(m_failure, model.failure);
    panelShow(m_note, model.note);
    if (model.slow) {
        // An existing view is updated, not replaced; a new one is appended to the column and so
        // lands below the note.
        if (m_slow) {
            m_slow->setSlow(*model.slow);
        } else {
            m_slow = new SlowExitView(*model.slow, [this](const QString& code) {
                if (m_actions.onSlowDone)
                    m_actions.onSlowDone(code);
            }, [this] {
                if (m_actions.onKeep)
                    m_actions.onKeep();
            }, this);
            layout()->addWidget(m_slow);
            m_slow->show();
        }
    } else if (m_slow) {
        // The section and its hold go; a later one starts afresh.
        m_slow->hide();
        m_slow->deleteLater();
        m_slow = nullptr;
    }
}

void DeepExitPanel::showPrimary()
{
    const DeepExitModel::Primary& primary = m_model.primary;
    // Both widgets start hidden, so each branch turns on only what it needs, and the two early
    // returns leave the button out of sight.
    m_button->setVisible(false);
    m_primaryLine->hide();
    if (const auto* cancel = std::get_if<DeepExitModel::CancelStart>(&primary)) {
        m_button->setObjectName(QStringLiteral("cancel"));
        m_button->setText(cancel->label);
        // The button is shared, so the lock set by an earlier EndNow has to be replaced here.
        m_button->setLeadSymbol(QString(), 0);
        panelShow(m_primaryLine, cancel->note);
    } else if (const auto* end = std::get_if<DeepExitModel::EndNow>(&primary)) {
        m_button->setObjectName(QStringLiteral("endNow"));
        m_button->setText(end->label);
        m_button->setLeadSymbol(QStringLiteral("lock.fill"), kLockGlyph);
        panelShow(m_primaryLine, end->left, Qt::AlignHCenter);
    } else if (const auto* none = std::get_if<DeepExitModel::None>(&primary)) {
        panelShow(m_primaryLine, none->text);
        return;
    } else {
        return;
    }
    m_button->setAccessibleName(m_button->text());
    m_button->setVisible(true);
    m_button->updateGeometry();
}

SlowExitView* DeepExitPanel::slowView() const
{
    return m_slow;
}

} // namespace nv
