#include "gui/kit/NVLinkedText.h"

#include "gui/design/NVFonts.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVKeyPress.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "platform/UrlOpener.h"

#include <QKeyEvent>

#include <algorithm>

namespace nv {

namespace {
struct Span {
    qsizetype at;
    qsizetype length;
    QUrl url;
};

// The first place of each title; a title that overlaps an earlier found one is dropped.
QList<Span> spans(const QString& text, const NVLinkedText::Links& links)
{
    QList<Span> out;
    for (const auto& link : links) {
        const QString& title = link.first;
        if (title.isEmpty())
            continue;
        const qsizetype at = text.indexOf(title, 0, Qt::CaseSensitive);
        if (at < 0)
            continue;
        const bool overlaps = std::any_of(out.cbegin(), out.cend(), [&](const Span& s) {
            return at < s.at + s.length && s.at < at + title.size();
        });
        if (!overlaps)
            out << Span{at, title.size(), link.second};
    }
    std::sort(out.begin(), out.end(), [](const Span& a, const Span& b) { return a.at < b.at; });
    return out;
}

bool opensLink(const QKeyEvent* key)
{
    return NVKeyPress::isReturn(key)
        || (key->key() == Qt::Key_Space && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
}
} // namespace

NVLinkedText::NVLinkedText(const QString& text, const Links& links, const NVTextStyle& style, QWidget* parent)
    : QLabel(parent), m_text(text), m_links(links)
{
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setOpenExternalLinks(false);
    setAccessibleName(text);
    nvType(this, style);
    nvInk(this, NVRoleKey::text);
    connect(this, &QLabel::linkActivated, this, [](const QString& link) { platform::openOutsideLink(QUrl(link)); });
    // Tab reaches the sentence, and then goes between its links, with the ring round it.
    new NVFocusRing(this, {std::nullopt, 2, 2});
    render();
}

QString NVLinkedText::html(const QString& text, const Links& links, const QColor& ink, const QString& linkFamily)
{
    QString out;
    qsizetype from = 0;
    for (const Span& s : spans(text, links)) {
        out += text.mid(from, s.at - from).toHtmlEscaped();
        out += QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:underline; font-family:'%3'; "
                              "font-weight:600\">%4</a>")
                   .arg(s.url.toString(QUrl::FullyEncoded).toHtmlEscaped(), ink.name(QColor::HexRgb), linkFamily,
                        text.mid(s.at, s.length).toHtmlEscaped());
        from = s.at + s.length;
    }
    out += text.mid(from).toHtmlEscaped();
    return out;
}

QStringList NVLinkedText::linked(const QString& text, const Links& links)
{
    QStringList out;
    for (const Span& s : spans(text, links))
        out << text.mid(s.at, s.length);
    return out;
}

void NVLinkedText::render()
{
    const NVViewEnv env = NVViewEnv::of(this);
    setText(html(m_text, m_links, env[NVRoleKey::text], NVFonts::family(NV::FontFamily::sans)));
}

QString NVLinkedText::focusedLink() const
{
    // Tab between the links selects the one it stands on.
    const QString selected = selectedText();
    return hasFocus() && !selected.isEmpty() && linked(m_text, m_links).contains(selected) ? selected : QString();
}

bool NVLinkedText::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        render();
    // A link with the keys takes Return before any shortcut of the screen does.
    if (event->type() == QEvent::ShortcutOverride && opensLink(static_cast<QKeyEvent*>(event))
        && !focusedLink().isEmpty()) {
        event->accept();
        return true;
    }
    return QLabel::event(event);
}

void NVLinkedText::keyPressEvent(QKeyEvent* event)
{
    // Space opens the link as Return does (the label itself knows only
    // Return); a held key opens it once.
    if (opensLink(event) && !focusedLink().isEmpty()) {
        if (!event->isAutoRepeat()) {
            QKeyEvent asReturn(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QLabel::keyPressEvent(&asReturn);
        }
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace nv
