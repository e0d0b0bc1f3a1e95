#include "gui/kit/NVQuestionBox.h"

#include "gui/design/NVRoleKey.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"

#include <QKeyEvent>

#include <algorithm>

namespace nv {

NVQuestionBox* NVQuestionBox::make(const QString& title, const QString& text, const QString& go, const QString& stay,
                                   Default answer, QWidget* parent)
{
    return new NVQuestionBox(Parts{}, title, text, go, stay, answer, parent ? parent->window() : nullptr);
}

// A fit sheet, so the sentence takes the height it wraps to at every text size.
NVQuestionBox::NVQuestionBox(Parts parts, const QString& title, const QString& text, const QString& go,
                             const QString& stay, Default answer, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent)
{
    namespace T = QuobiTokens::Typography;
    // The question is the body, so it scrolls when the largest text leaves it too little room.
    parts.head->hide();
    setModal(true);
    setWindowTitle(title);
    setAccessibleName(title);
    nvFill(this, NVRoleKey::canvas);
    auto* words = nvVStack(kLineGap, {}, parts.body);
    m_title = new NVRunsText(title, parts.body);
    m_title->setQuobiStyle(T::sheetTitle);
    m_title->setHeading(true);
    words->addWidget(m_title);
    m_text = new NVRunsText(text, parts.body);
    m_text->setQuobiStyle(T::body);
    words->addWidget(m_text);

    // The default answer is the main button, the other one the plain one.
    const auto style = [answer](Default which) {
        return NVButtonStyle{which == answer ? NVButtonStyle::Kind::primary : NVButtonStyle::Kind::secondary,
                             NVButtonStyle::Size::regular, true};
    };
    auto* columns = new NVEqualColumns(2, kPairMin, kGap, 1, parts.foot);
    m_stay = new NVButton(stay, style(Default::stay), parts.foot);
    m_stay->setObjectName(QStringLiteral("no"));
    m_go = new NVButton(go, style(Default::go), parts.foot);
    m_go->setObjectName(QStringLiteral("yes"));
    columns->addWidget(m_stay);
    columns->addWidget(m_go);
    m_default = answer == Default::go ? m_go : m_stay;
    connect(m_stay, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_go, &QAbstractButton::clicked, this, &QDialog::accept);
    for (NVButton* b : {m_stay, m_go})
        b->installEventFilter(this);
    fitAnswers();
}

void NVQuestionBox::fitAnswers()
{
    // The columns stack when an answer is wider than its column; one wider
    // than the whole row wraps there.
    const int room = int(kWidth - 2 * kPadding);
    for (NVButton* b : {m_stay, m_go})
        b->setMinimumWidth(std::min(b->sizeHint().width(), room));
}

bool NVQuestionBox::eventFilter(QObject* watched, QEvent* event)
{
    // The text size or the language changed an answer's width.
    if (event->type() == QEvent::FontChange && (watched == m_stay || watched == m_go))
        fitAnswers();
    return NVFitSheet::eventFilter(watched, event);
}

QString NVQuestionBox::title() const
{
    return m_title->text();
}

QString NVQuestionBox::text() const
{
    return m_text->text();
}

void NVQuestionBox::keyPressEvent(QKeyEvent* event)
{
    // Return with neither answer holding the keys (a focused one presses itself).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        m_default->click();
        return;
    }
    NVFitSheet::keyPressEvent(event);
}

void NVQuestionBox::showEvent(QShowEvent* event)
{
    NVFitSheet::showEvent(event);
    m_default->setFocus(Qt::OtherFocusReason);
}

} // namespace nv
