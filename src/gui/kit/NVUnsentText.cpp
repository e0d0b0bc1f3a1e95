/*
 * Keeps one program-wide list of entries and finds the first that still holds unsent text. hold()
 * registers an entry with its callbacks, markSent() records what went out, and first() asks the
 * callbacks afresh in order of registration. askBeforeQuit() shows the question and passes control
 * to quit only if the person goes on.
 */
#include "gui/kit/NVUnsentText.h"

#include "core/l10n/NVText.h"
#include "gui/kit/NVAlerts.h"
#include "gui/kit/NVQuestionBox.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>

namespace nv::NVUnsentText {

namespace {

struct Holder {
    QPointer<QWidget> widget;
    std::function<QString()> text;
    std::function<bool()> offered;
    std::optional<QString> sent;

    bool unsent() const
    {
        // The widget is checked first, so no callback runs for an entry that is gone.
        if (!widget || !text || !(offered ? offered() : widget->isVisible()))
            return false;
        const QString now = text();
        // Blankness ignores surrounding spaces but the comparison does not: after "Hello" is sent,
        // "Hello " is unsent again. Before any send, sent is empty and differs from every text.
        return !now.trimmed().isEmpty() && now != sent;
    }
};

QList<Holder>& holders()
{
    static QList<Holder> list;
    return list;
}

// The guarded pointer turns null when the box is deleted, which lets the next question open.
QPointer<NVQuestionBox>& asking()
{
    static QPointer<NVQuestionBox> box;
    return box;
}

} // namespace

void hold(QWidget* entry, std::function<QString()> text, std::function<bool()> offered)
{
    holders().append({entry, std::move(text), std::move(offered), std::nullopt});
    QObject::connect(entry, &QObject::destroyed, [entry] {
        // The guarded pointer may already be null when destroyed is emitted, so null holders are
        // removed as well. The raw pointer is only compared, never followed.
        holders().removeIf([entry](const Holder& h) { return h.widget.isNull() || h.widget == entry; });
    });
}

void markSent(QWidget* entry, const QString& text)
{
    for (Holder& h : holders())
        if (h.widget == entry)
            h.sent = text;
}

QWidget* first()
{
    for (const Holder& h : std::as_const(holders()))
        if (h.unsent())
            return h.widget;
    return nullptr;
}

NVQuestionBox* askBeforeQuit(QWidget* holder, std::function<void()> quit)
{
    // The question already open keeps its own quit callback; the one passed now is not used.
    if (NVQuestionBox* open = asking()) {
        open->raise();
        open->activateWindow();
        return open;
    }
    NVQuestionBox* box = NVQuestionBox::make(
        trEn(QStringLiteral("quit.unsentTitle"), QStringLiteral("Quit Norvale?")),
        trEn(QStringLiteral("quit.unsentText"),
             QStringLiteral("What you wrote here is not sent yet. It is lost when Norvale quits.")),
        trEn(QStringLiteral("quit.unsentQuit"), QStringLiteral("Quit")),
        trEn(QStringLiteral("quit.unsentStay"), QStringLiteral("Keep writing")), NVQuestionBox::Default::stay,
        holder->window());
    box->setObjectName(QStringLiteral("nv.quit.unsent"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    NVAlerts::mark(box);
    asking() = box;
    QPointer<NVQuestionBox> held(box);
    QObject::connect(box, &QDialog::finished, box, [held, quit = std::move(quit)] {
        if (held && held->wentOn() && quit)
            quit();
    });
    box->open();
    return box;
}

} // namespace nv::NVUnsentText
