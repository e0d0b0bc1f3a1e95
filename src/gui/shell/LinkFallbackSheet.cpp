/*
 * Builds a modal sheet for an address that nothing opened and copies its text on request.
 * install() hooks showFor() into the platform's opener, so each such address gets a new sheet over
 * the window hostWindow() picks. given() settles the text once at construction, and the label and
 * copy() share that string. The sheet deletes itself on close, so the pointer from showFor() must
 * not be kept beyond that.
 */
#include "gui/shell/LinkFallbackSheet.h"

#include "gui/design/NVAnnounce.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/setup/NVSheetPair.h"
#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"

#include <QApplication>
#include <QLabel>
#include <QUrlQuery>

namespace nv {

namespace {

bool isMail(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
}

// An active dialog is accepted as host; only the search after it passes dialogs over. Null leaves
// the sheet without a parent.
QWidget* hostWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isWindow() && !qobject_cast<QDialog*>(top))
            return top;
    return nullptr;
}

} // namespace

// A mail without a recipient, with subject Hi and body Hello, gives Hello; without the body it
// gives Hi, and with neither an empty string.
QString LinkFallbackSheet::given(const QUrl& url)
{
    if (!isMail(url))
        return url.toString(QUrl::FullyEncoded);
    if (!url.path().isEmpty())
        return url.path();
    const QUrlQuery query(url);
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    return body.isEmpty() ? query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded) : body;
}

LinkFallbackSheet::LinkFallbackSheet(const QUrl& url, QWidget* parent) : LinkFallbackSheet(Parts{}, url, parent) {}

// The public constructor makes the parts first and passes them here, so the base class gets the
// same three that are filled below.
LinkFallbackSheet::LinkFallbackSheet(Parts parts, const QUrl& url, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent), m_given(given(url))
{
    setObjectName(QStringLiteral("nv.link.fallback"));
    nvFill(this, NVRoleKey::canvas);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    const bool mail = isMail(url);
    // The same test as in given(): an empty path means the text to copy is the message rather than
    // a recipient, and the wording follows it.
    const bool wholeMail = mail && url.path().isEmpty();
    const QString title = mail ? QStringLiteral("No mail program opened") : QStringLiteral("No browser opened");
    const QString line = !mail ? QStringLiteral("This computer has nothing set to open web addresses. Copy the address and "
                                                "open it in a browser.")
        : wholeMail ? QStringLiteral("This computer has nothing set to write mail. Copy the message and send it as you "
                                     "like.")
                    : QStringLiteral("This computer has nothing set to write mail. Copy the address and write from "
                                     "your mail.");
    setAccessibleName(title);
    setWindowTitle(title);
    nvVStack(0, {}, parts.head)->addWidget(new QuobiSheetHead(QStringLiteral("quobi_23_peeking_over_edge"), title, line,
                                                              std::nullopt, kArt));

    m_address = new QLabel(m_given, parts.body);
    m_address->setObjectName(QStringLiteral("nv.link.address"));
    // An address from outside: shown as text, never as markup.
    m_address->setTextFormat(Qt::PlainText);
    m_address->setWordWrap(true);
    m_address->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_address->setAccessibleName(wholeMail ? QStringLiteral("The message") : QStringLiteral("The address"));
    nvType(m_address, NV::Typography::callout);
    nvVStack(0, {}, parts.body)->addWidget(m_address);

    const NVSheetPair pair = nvSheetPair(this, QStringLiteral("Close"), QStringLiteral("Copy"), kPairMin);
    m_close = pair.cancel;
    m_copy = pair.main;
    m_close->setObjectName(QStringLiteral("nv.link.close"));
    m_copy->setObjectName(QStringLiteral("nv.link.copy"));
    nvVStack(0, {}, parts.foot)->addWidget(pair.widget);
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_copy, &QAbstractButton::clicked, this, &LinkFallbackSheet::copy);
    // The keys start on Copy, what the person came for: Return or Space copies.
    m_copy->setFocus(Qt::OtherFocusReason);
    // Closed, it hands the keys back to its window (to the control that had
    // them there), also on a desktop whose window manager would not.
    connect(this, &QDialog::finished, this, [this] {
        QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
        const QWidget* active = QApplication::activeWindow();
        // If another window of the application has become active meanwhile, it keeps the keyboard.
        if (host && host->isVisible() && (!active || active == this))
            host->activateWindow();
    });
}

void LinkFallbackSheet::copy()
{
    platform::Clipboard& board = platform::Clipboard::shared();
    board.setPlainText(m_given);
    // Read back, because setting the text does not prove that the clipboard took it. On a mismatch
    // the button returns to "Copy", even after an earlier success, and the person can try again.
    const bool held = board.plainText() == m_given;
    m_copy->setText(held ? QStringLiteral("Copied") : QStringLiteral("Copy"));
    NVAnnounce::polite(held ? QStringLiteral("Copied.") : QStringLiteral("This computer did not take the copy."));
}

LinkFallbackSheet* LinkFallbackSheet::showFor(const QUrl& url)
{
    auto* sheet = new LinkFallbackSheet(url, hostWindow());
    // open() returns at once, unlike exec(), so the code that reported the address goes on while
    // the sheet is up.
    sheet->open();
    return sheet;
}

void LinkFallbackSheet::install()
{
    platform::setOnUnopened([](const QUrl& url) { showFor(url); });
}

} // namespace nv
