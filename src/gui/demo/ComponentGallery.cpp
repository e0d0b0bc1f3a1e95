/*
 * Fills one scrolling window with sample pieces of the interface, made by small local functions
 * from fixed sample data. The constructor stacks them under group titles, then applies the
 * program's current look. The Dark box and the window's scope are kept in step by setDark, which
 * can be entered from either the box or the code. A single guarded pointer holds the open window,
 * so opening again brings the same one forward, and closing it clears the pointer once the window
 * is deleted.
 */
#include "gui/demo/ComponentGallery.h"

#include "core/base/Prefs.h"
#include "core/install/TestBuildDesk.h"
#include "core/kit/NVTagState.h"
#include "gui/demo/TestBuildBanner.h"
#include "gui/demo/TesterAgreementScreen.h"
#include "gui/demo/TesterDeclinedScreen.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/display/NVLedger.h"
#include "gui/display/NVMonthLine.h"
#include "gui/display/NVUseWalletButton.h"
#include "gui/display/NVWalletLine.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVLimitTiles.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVSetupCheckbox.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateTag.h"
#include "gui/kit/NVToastHost.h"
#include "gui/kit/NVToastView.h"
#include "gui/kit/QuobiWait.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QUuid>

namespace nv {

namespace {

QLabel* groupTitle(const QString& text, QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(NV::Typography::headline, NVRoleKey::text, false, parent);
    label->setText(text);
    return label;
}

QWidget* buttons(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* rows = nvVStack(8, {}, box);
    using K = NVButtonStyle::Kind;
    using S = NVButtonStyle::Size;
    // Each kind gets a row of four: the three sizes enabled, then a disabled one at regular size,
    // so five kinds make 20 buttons. The closing stretch keeps the buttons at their own widths on
    // the left.
    for (const K kind : {K::primary, K::secondary, K::quiet, K::priced, K::spend}) {
        auto* row = nvHStack(8);
        for (const S size : {S::compact, S::regular, S::touch})
            row->addWidget(new NVButton(QStringLiteral("Continue"), {kind, size, false}, box));
        auto* off = new NVButton(QStringLiteral("Not now"), {kind, S::regular, false}, box);
        off->setEnabled(false);
        row->addWidget(off);
        row->addStretch(1);
        rows->addLayout(row);
    }
    return box;
}

QWidget* tags(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* row = nvHStack(8, {}, box);
    using K = NVTagState::Kind;
    // The kinds are listed by hand, so a new one shows up here only once it is added to this list.
    for (const K kind : {K::open, K::closed, K::always, K::paid, K::door, K::protected_, K::protectionOff, K::focusLock,
                         K::on, K::off})
        row->addWidget(new NVStateTag(NVTagState::of(kind), std::nullopt, false, box));
    row->addStretch(1);
    return box;
}

QWidget* rows(QWidget* parent)
{
    auto* section = new NVSettingsSection(QStringLiteral("Settings rows"), true, parent);
    section->addRow(new NVSettingsRow(QStringLiteral("A row with a switch"), QStringLiteral("Its second line says more."),
                                      true, QStringLiteral("checkmark.shield"), new NVRowSwitch(QStringLiteral("On"), true)));
    section->addRow(new NVSettingsRow(QStringLiteral("A row with a button"), std::nullopt, true, std::nullopt,
                                      new NVButton(QStringLiteral("Open"), {NVButtonStyle::Kind::secondary,
                                                                            NVButtonStyle::Size::compact, false})));
    section->addRow(new NVSettingsRow(QStringLiteral("A switch that is off"), std::nullopt, false, std::nullopt,
                                      new NVRowSwitch(QStringLiteral("Off"), false)));
    return section;
}

QWidget* others(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = nvVStack(12, {}, box);
    column->addWidget(new NVField(QStringLiteral("A field"), QStringLiteral("Type here"), QStringLiteral("A hint under it."),
                                  false, box));
    column->addWidget(new QuobiWait(QStringLiteral("Waiting for the engine…"), {.compact = true}, box));
    NVToast toast;
    toast.lead = QStringLiteral("Saved.");
    toast.text = QStringLiteral("A toast says how it went.");
    column->addWidget(new NVToastView(toast, box), 0, Qt::AlignLeft);
    // The same toast as the window's own host shows it, over everything.
    auto* show = new NVButton(QStringLiteral("Show a toast"), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false},
                              box);
    show->setObjectName(QStringLiteral("showToast"));
    // The toast is captured by copy because the local one is gone by the time of a click. With the
    // box as context, the connection ends when the box is destroyed.
    QObject::connect(show, &NVButton::clicked, box, [toast] { NVToastCenter::shared().show(toast); });
    column->addWidget(show, 0, Qt::AlignLeft);
    return box;
}

// Three choices with one chosen, at a width that holds them in a row and at one that stacks them.
QWidget* limitTiles(QWidget* parent)
{
    const QList<NVLimitTiles::Choice> choices{
        {15, QStringLiteral("Strict")}, {30, QStringLiteral("Balanced")}, {60, QStringLiteral("Gentle")}};
    auto* box = new QWidget(parent);
    auto* column = nvVStack(16, {}, box);
    auto* wide = new NVLimitTiles(choices, box);
    wide->setObjectName(QStringLiteral("tilesWide"));
    // The selection is a choice's value, not its index: 30 picks Balanced, and 15 below picks
    // Strict.
    wide->setSelection(30);
    column->addWidget(wide);
    auto* narrow = new NVLimitTiles(choices, box);
    narrow->setObjectName(QStringLiteral("tilesNarrow"));
    narrow->setSelection(15);
    // Sixty under the least width for a row, which forces the stacked shape. Deriving it from the
    // constant keeps this sample stacked if that limit moves.
    narrow->setFixedWidth(int(NVLimitTiles::kMinRowWidth) - 60);
    // In a row of its own, so its height is measured at its own width.
    auto* row = nvHStack(0);
    row->addWidget(narrow);
    row->addStretch(1);
    column->addLayout(row);
    return box;
}

// A day's allowance: what the day opened with, each use, a refused request
// and what is left, with the reference column on.
QWidget* ledger(QWidget* parent)
{
    using K = NVLedgerLine::Kind;
    // Text is decoded as UTF-8 because the amounts use a true minus sign, which is not ASCII. A
    // fresh id for each line keeps two entries with equal text distinct.
    const auto line = [](const char* time, const char* entry, std::optional<QString> note, const char* ref,
                         const char* amount, K kind) {
        NVLedgerLine l;
        l.id = QUuid::createUuid();
        l.time = QString::fromUtf8(time);
        l.entry = QString::fromUtf8(entry);
        l.note = std::move(note);
        l.ref = QString::fromUtf8(ref);
        l.amount = QString::fromUtf8(amount);
        l.kind = kind;
        return l;
    };
    NVLedger::Fields f;
    f.title = QStringLiteral("Today");
    f.titleItalic = QStringLiteral("YouTube");
    f.caption = QStringLiteral("Allowance");
    f.firstColumn = QStringLiteral("Time");
    // The figures are written out, not computed, and must add up by hand: 30:00 less 6:30 is
    // 23:30, less 12:00 is 11:30, and the refused request takes 0:00. That gives the foot value
    // below, so changing an amount here means changing it there.
    f.lines = {line("07:00", "Daily allowance", std::nullopt, "DAY-0701", "30:00", K::opening),
               line("08:12", "Watched", QStringLiteral("Morning break"), "USE-0812", "−6:30", K::normal),
               line("12:40", "Watched", std::nullopt, "USE-1240", "−12:00", K::normal),
               line("18:05", "Asked for more", QStringLiteral("Refused: the day's limit holds"), "REQ-1805", "0:00",
                    K::refused)};
    f.footLabel = QStringLiteral("Left today");
    f.footValue = QStringLiteral("11:30");
    f.showRefs = true;
    auto* view = new NVLedger(f, parent);
    view->setObjectName(QStringLiteral("nv.gallery.ledger"));
    return view;
}

QWidget* walletPieces(QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("nv.gallery.wallet"));
    auto* column = nvVStack(12, {}, box);
    const QString balance = QStringLiteral("₹1,500.00");
    auto* withButton = new NVWalletLine(balance, [] {}, box);
    // Narrow, so the eyebrow must give way to the button.
    withButton->setMaximumWidth(360);
    column->addWidget(withButton);
    // An empty callback instead of a function shows the line in its form without an action.
    column->addWidget(new NVWalletLine(balance, {}, box));
    column->addWidget(new NVMonthLine(QStringLiteral("You spent ₹540 this month, less than last month."), box));
    auto* use = new NVUseWalletButton(QStringLiteral("₹50"), balance, NVButtonStyle::Size::regular, [] {}, box);
    use->setMaximumWidth(420);
    column->addWidget(use);
    return box;
}

} // namespace

ComponentGallery::ComponentGallery(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.gallery"));
    nvRoot(this);
    setAccessibleName(QStringLiteral("Norvale components"));
    setMinimumSize(kMinWidth, kMinHeight);
    nvFill(this, NVRoleKey::canvas);
    // The tester screens further down need a desk, so the gallery makes one over a preferences
    // file in its own directory. The desk is built on the preferences, so they come first.
    m_prefs = std::make_unique<Prefs>(m_dir.filePath(QStringLiteral("gallery.json")));
    m_desk = std::make_unique<TestBuildDesk>(*m_prefs);

    auto* outer = nvVStack(12, {24, 16, 24, 0}, this);
    m_darkBox = new NVSetupCheckbox(QStringLiteral("Dark"), true, this);
    m_darkBox->setObjectName(QStringLiteral("dark"));
    outer->addWidget(m_darkBox, 0, Qt::AlignLeft);
    auto* scroller = new QScrollArea(this);
    m_content = new QWidget;
    nvFill(m_content, NVRoleKey::canvas);
    auto* column = nvVStack(16, {0, 0, 0, 24}, m_content);
    // Adds a title and its piece straight to the column, so both get the column's spacing and keep
    // the order of the calls below.
    const auto group = [&](const QString& title, QWidget* body) {
        column->addWidget(groupTitle(title, m_content));
        column->addWidget(body);
    };
    group(QStringLiteral("Buttons"), buttons(m_content));
    group(QStringLiteral("State tags"), tags(m_content));
    // Added without group() because the section already carries its own title.
    column->addWidget(rows(m_content));
    group(QStringLiteral("Field, waiting, toast"), others(m_content));
    group(QStringLiteral("Limit tiles"), limitTiles(m_content));
    group(QStringLiteral("Ledger"), ledger(m_content));
    group(QStringLiteral("Wallet pieces"), walletPieces(m_content));
    group(QStringLiteral("Test edition banner"), new TestBuildBanner(m_content));
    auto* agreement = new TesterAgreementScreen(*m_desk, TesterAgreementScreen::builtInURL(),
                                                [] { return QDateTime::currentDateTimeUtc(); }, m_content);
    // A floor under the height, since this screen stands in a scrolling column here and has no
    // window to fill; the refusal screen below gets one too.
    agreement->setMinimumHeight(460);
    group(QStringLiteral("Tester agreement"), agreement);
    auto* declined = new TesterDeclinedScreen(*m_desk, [] {}, m_content);
    declined->setMinimumHeight(360);
    group(QStringLiteral("Tester refusal"), declined);
    column->addStretch(1);
    nvPlainScroll(scroller, m_content, NVScrollFill::content);
    // The pieces keep their own widths: a narrow window scrolls them sideways.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(scroller, 1);
    // setDark uses both the box and the content widget, so it is connected and first called only
    // after both exist.
    connect(m_darkBox, &QCheckBox::toggled, this, &ComponentGallery::setDark);
    // Opens in the program's look, and the switch says which.
    setDark(NVEnvironment::current().dark);
    NVToastHost::attach(this);
}

// Defined here, where the headers of Prefs and TestBuildDesk are included, because destroying the
// owning pointers needs the complete types.
ComponentGallery::~ComponentGallery() = default;

// Changing the box emits toggled, which enters this method again. Say the box is ticked and false
// comes in: setChecked(false) makes a nested call, which finds the box already right and applies
// the look, and then the outer call applies the same look once more. The check stops any further
// round, and a click by the user skips it because the box has already changed.
void ComponentGallery::setDark(bool dark)
{
    m_dark = dark;
    if (m_darkBox->isChecked() != dark)
        m_darkBox->setChecked(dark);
    nvScope(this, {.dark = dark});
    // Plain widgets read the palette, which the window's root keeps in the program's own look.
    NVEnvironment look = NVEnvironment::current();
    // Only this local copy is altered, so the program's own look stays as it was and just the
    // gallery's content gets the new palette.
    look.dark = dark;
    m_content->setPalette(nvPlainPalette(look.scheme(), m_content->palette()));
}

namespace {
// Returned by reference so that openWindow can fill the slot. The guarded pointer turns null by
// itself when the window is destroyed, so no close handler has to reset it.
QPointer<ComponentGallery>& galleryWindow()
{
    static QPointer<ComponentGallery> window;
    return window;
}
} // namespace

// Never creates a window. The visibility check matters because a closed window is deleted a little
// later, and until then the pointer is still set.
ComponentGallery* ComponentGallery::shown()
{
    ComponentGallery* window = galleryWindow();
    return window && window->isVisible() ? window : nullptr;
}

QWidget* ComponentGallery::openWindow()
{
    QPointer<ComponentGallery>& window = galleryWindow();
    // Title and size are set only on creation, so calling this with the gallery still open keeps
    // the size the user gave it and merely brings it to the front. The window has no parent and
    // frees itself on close, so the caller must not delete it.
    if (!window) {
        window = new ComponentGallery;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("Norvale components"));
        window->resize(kWidth, kHeight);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace nv
