/*
 * Builds the column once and keeps it in step with its state. The constructor lays a fixed frame
 * inside a scroll area, and the rebuild methods fill its rows and extras from the stored state
 * when a setter changes what they show. Clicks, shortcuts and arrow keys all meet in choose(),
 * which goes on through setSelection() to the rows and then out by the signal. Whatever can change
 * the column's height ends in fitHeight(), which decides whether the mascot's picture stays.
 */
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVSidebar.h"

#include "core/l10n/NVText.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/design/TypeSetting.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSidebarDevice.h"
#include "gui/kit/NVSidebarMember.h"
#include "gui/kit/NVSidebarRow.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiArt.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include <cmath>

namespace nv {

namespace {

constexpr qreal kColumnPadH = 12, kColumnPadV = 8;
constexpr qreal kRowSpacing = 6;
constexpr qreal kMinSpace = 16;
// Counted twice, as the bottom margin of the art box and in fitHeight()'s sum of the room the
// picture takes, so both must use this one value.
constexpr qreal kArtBelow = 8;
constexpr qreal kExtrasGap = 4;

// One line of text in a mascot text style and a colour of the set.
class StyledText : public QWidget {
public:
    // The ink is a pointer to a member of the colour set, not a colour, so each paint looks it up
    // in the set then in force.
    StyledText(QString text, const QuobiTextStyle& style, Color QuobiColors::*ink, QWidget* parent)
        : QWidget(parent), m_text(std::move(text)), m_style(style), m_ink(ink)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        // Never wider than the column: at the largest sizes the line shrinks to fit.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    void setText(const QString& text)
    {
        m_text = text;
        updateGeometry();
        update();
    }
    QSize sizeHint() const override
    {
        const QSizeF s = TypeLayout(m_text, setting(NVViewEnv::of(this))).size();
        return QSize(int(std::ceil(s.width())), int(std::ceil(s.height())));
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(env.resolve(env.quobiColors.*m_ink));
        const TypeLayout laid(m_text, setting(env));
        const qreal fit = laid.size().width() > width() ? width() / laid.size().width() : 1.0;
        p.translate(0, height() * (1 - fit) / 2);
        p.scale(fit, fit);
        laid.draw(p, {0, 0});
    }
    bool event(QEvent* event) override
    {
        if (NVScope::isChange(this, event))
            updateGeometry();
        return QWidget::event(event);
    }

private:
    TypeSetting setting(const NVViewEnv& env) const { return m_style.macSetting(env.textSize, env.script); }
    QString m_text;
    QuobiTextStyle m_style;
    Color QuobiColors::*m_ink;
};

// The brand's place until a medallion is given: a pale disc with its ring.
class PlainMark : public QWidget {
public:
    explicit PlainMark(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        NVSurface::box(p, r, r.height() / 2, env.resolve(env.quobiColors.surface2),
                       env.resolve(env.quobiColors.line), false);
        // At the mark's side of 40 the inset of 10 leaves a square of 20, and the radius (40 - 20)
        // / 2 = 10 makes it a full disc.
        NVSurface::fill(p, r.adjusted(10, 10, -10, -10), (r.height() - 20) / 2, env.resolve(env.quobiColors.accent));
    }
};

// The brand row reads as one heading, "Norvale", without its parts.
class BrandRow : public QWidget, public NVAccessibleSource {
public:
    explicit BrandRow(QWidget* parent) : QWidget(parent)
    {
        NVAccessible::install(); // before the name is set, which asks for the interface
        setObjectName(QStringLiteral("nv.sidebar.brand"));
        setAccessibleName(QStringLiteral("Norvale"));
    }
    QAccessible::Role accessibleRole() const override { return QAccessible::Heading; }
};

} // namespace

int NVSidebar::idealWidth(DynamicTypeSize size)
{
    int ideal = 236;
    switch (size) {
    case DynamicTypeSize::accessibility2: ideal = 286; break;
    case DynamicTypeSize::accessibility3: ideal = 336; break;
    case DynamicTypeSize::accessibility4:
    case DynamicTypeSize::accessibility5: ideal = 354; break;
    default: break;
    }
    return std::max(kMinWidth, ideal);
}

// The order here also numbers the shortcuts in rebuildRows(): settings answers Ctrl+4 when the
// wallet has a row and Ctrl+3 when it has none.
QList<NVDestination> NVSidebar::shownDestinations(bool walletRuns)
{
    QList<NVDestination> shown{NVDestination::today, NVDestination::progress};
    if (walletRuns)
        shown << NVDestination::wallet;
    shown << NVDestination::settings;
    return shown;
}

// The frame comes first and the fills last: the rebuild methods put widgets into m_rowsLayout and
// m_extras, and both end in fitHeight(), which touches m_artBox even before a picture is set.
NVSidebar::NVSidebar(QWidget* parent, bool walletRuns)
    : QWidget(parent), m_walletRuns(walletRuns)
{
    setObjectName(QStringLiteral("nv.sidebar"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    // The right margin is the rule's 1.5 rounded up to 2, so the scroll area does not cover the
    // line that paintEvent() draws there.
    auto* outer = nvVStack(0, {0, 0, std::ceil(kRule), 0}, this);
    m_scroll = new QScrollArea(this);
    nvPlainScroll(m_scroll);
    outer->addWidget(m_scroll);

    m_column = new QWidget;
    auto* column = nvVStack(0, {kColumnPadH, kColumnPadV, kColumnPadH, kColumnPadV}, m_column);

    auto* brand = new BrandRow(m_column);
    auto* brandStack = nvHStack(10, {10, 8, 10, 20}, brand);
    m_brandSlot = new PlainMark(brand);
    m_brandSlot->setFixedSize(int(kMark), int(kMark));
    brandStack->addWidget(m_brandSlot);
    brandStack->addWidget(new StyledText(QStringLiteral("Norvale"), QuobiTokens::Typography::sheetTitle,
                                         &QuobiColors::ink, brand));
    nvSpacer(brandStack);
    column->addWidget(brand);

    m_rowsLayout = nvVStack(kRowSpacing);
    column->addLayout(m_rowsLayout);

    m_extras = new QWidget(m_column);
    column->addWidget(m_extras);
    column->addSpacerItem(new QSpacerItem(0, int(kMinSpace), QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_artBox = new QWidget(m_column);
    auto* artStack = nvHStack(0, {0, 0, 0, kArtBelow}, m_artBox);
    Q_UNUSED(artStack);
    m_artBox->hide();
    column->addWidget(m_artBox);

    m_scroll->setWidget(m_column);
    // QScrollArea::setWidget() turns the background fill on, so it is turned off after that call;
    // set any earlier, it would be undone and the column would paint over the sidebar's own
    // ground.
    m_column->setAutoFillBackground(false);

    rebuildRows();
    rebuildExtras();
    setMascotArt(new QuobiArt(QStringLiteral("quobi_18_perched_singing"), kArtSide, kArtSide, false));
}

void NVSidebar::setSelection(NVDestination destination)
{
    if (destination == m_selection)
        return;
    // Stored before the signal goes out: a listener that answers by setting the same page again is
    // stopped by the test above, so a two-way binding does not loop.
    m_selection = destination;
    for (NVSidebarRow* r : std::as_const(m_rows))
        r->setSelected(r->destination() == destination);
    Q_EMIT selectionChanged(destination);
}

void NVSidebar::choose(NVDestination destination)
{
    // Compared before setSelection() stores the new page, after which the two would be equal and
    // no sound would play.
    if (destination != m_selection && m_choiceSound)
        m_choiceSound();
    setSelection(destination);
}

void NVSidebar::setWalletText(const std::optional<QString>& text)
{
    // Kept even when there is no wallet row: rebuildRows() puts it on the row if one is made
    // later.
    m_walletText = text;
    if (NVSidebarRow* wallet = row(NVDestination::wallet))
        wallet->setPill(text);
    fitHeight();
}

void NVSidebar::setWalletRuns(bool runs)
{
    if (runs == m_walletRuns)
        return;
    m_walletRuns = runs;
    rebuildRows();
}

void NVSidebar::setDevices(const QList<NVDevice>& devices)
{
    if (devices == m_devices)
        return;
    m_devices = devices;
    rebuildExtras();
}

void NVSidebar::setMember(const std::optional<NVMember>& member)
{
    if (member == m_member)
        return;
    m_member = member;
    rebuildExtras();
}

void NVSidebar::setShowsExtras(bool shows)
{
    if (shows == m_showsExtras)
        return;
    m_showsExtras = shows;
    rebuildExtras();
}

void NVSidebar::setBrandMark(QWidget* mark)
{
    if (!mark)
        return;
    QWidget* parent = m_brandSlot->parentWidget();
    auto* stack = static_cast<QBoxLayout*>(parent->layout());
    mark->setParent(parent);
    mark->setFixedSize(int(kMark), int(kMark));
    // replaceWidget() hands the old layout item back to its caller, so it is deleted here; the old
    // widget is a separate object and is dealt with below.
    delete stack->replaceWidget(m_brandSlot, mark);
    // Gone from the layout but still a child until deleted: it must not draw meanwhile.
    m_brandSlot->hide();
    m_brandSlot->deleteLater();
    m_brandSlot = mark;
    mark->show();
}

void NVSidebar::setMascotArt(QWidget* art)
{
    delete m_art;
    m_art = art;
    if (art) {
        art->setParent(m_artBox);
        art->setFixedSize(int(kArtSide), int(kArtSide));
        auto* stack = static_cast<QBoxLayout*>(m_artBox->layout());
        stack->addWidget(art, 0, Qt::AlignHCenter);
    }
    fitHeight();
}

NVSidebarRow* NVSidebar::row(NVDestination destination) const
{
    for (NVSidebarRow* r : m_rows)
        if (r->destination() == destination)
            return r;
    return nullptr;
}

// isHidden() tells what fitHeight() decided, while isVisible() would also be false whenever the
// window itself is not shown.
bool NVSidebar::artShown() const { return m_art && !m_artBox->isHidden(); }

bool NVSidebar::scrolls() const { return m_scroll->verticalScrollBar()->maximum() > 0; }

void NVSidebar::rebuildRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    // Old shortcuts must go before new ones take the same keys: with two live on one key in a
    // window, Qt reports the press as ambiguous and activated() is not emitted.
    qDeleteAll(m_shortcuts);
    m_shortcuts.clear();
    const QList<NVDestination> shown = shownDestinations();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const NVDestination d = shown[i];
        auto* r = new NVSidebarRow(d, m_column);
        r->setSelected(d == m_selection);
        if (d == NVDestination::wallet)
            r->setPill(m_walletText);
        connect(r, &QAbstractButton::clicked, this, [this, d] { choose(d); });
        connect(r, &NVSidebarRow::stepRequested, this, [this, r](int delta) { step(r, delta); });
        m_rowsLayout->addWidget(r);
        m_rows << r;
        // Ctrl with the row's number, from anywhere in the window.
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, d] { choose(d); });
        m_shortcuts << shortcut;
    }
    setTabOrder(m_rows.isEmpty() ? nullptr : m_rows.first(), nullptr);
    fitHeight();
}

void NVSidebar::rebuildExtras()
{
    // A widget takes no second layout while it has one, so the old one goes before a new one is
    // made. A layout does not own the widgets it places, so those are deleted separately.
    delete m_extras->layout();
    qDeleteAll(m_extras->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    const bool shows = m_showsExtras && (m_member || !m_devices.isEmpty());
    m_extras->setVisible(shows);
    if (shows) {
        auto* stack = nvVStack(kExtrasGap, {0, kMinSpace, 0, 0}, m_extras);
        if (!m_devices.isEmpty()) {
            auto* heading = new StyledText(nv::tr(QStringLiteral("settings.devices")),
                                           QuobiTokens::Typography::label, &QuobiColors::ink2, m_extras);
            heading->setContentsMargins(0, 0, 0, 0);
            auto* headingRow = nvHStack(0, {NVSidebarDevice::kPadH, 0, 0, 0});
            headingRow->addWidget(heading);
            nvSpacer(headingRow);
            stack->addLayout(headingRow);
            for (const NVDevice& device : std::as_const(m_devices))
                stack->addWidget(new NVSidebarDevice(device, m_extras));
        }
        if (m_member) {
            auto* badge = new NVSidebarMember(m_extras);
            badge->setMember(*m_member);
            connect(badge, &QAbstractButton::clicked, this, &NVSidebar::memberClicked);
            stack->addWidget(badge);
        }
    }
    fitHeight();
}

void NVSidebar::step(NVSidebarRow* from, int delta)
{
    // With four rows, Up on the first gives -1 and Down on the last gives 4. Both are refused, so
    // the steps stop at the ends and do not wrap round.
    const qsizetype at = m_rows.indexOf(from);
    const qsizetype to = at + delta;
    if (at < 0 || to < 0 || to >= m_rows.size())
        return;
    choose(m_rows[to]->destination());
    m_rows[to]->setFocus(Qt::ShortcutFocusReason);
}

void NVSidebar::fitHeight()
{
    if (!m_art) {
        m_artBox->hide();
        return;
    }
    // The picture stays only when the whole column fits with it; without it
    // the column may still be too tall, and then it scrolls.
    QLayout* column = m_column->layout();
    const int width = m_scroll->viewport()->width();
    const int artRoom = int(kArtSide + kArtBelow);
    // Measured as if the picture were hidden, whatever its present state, so the answer does not
    // swing as it comes and goes. Its room is 92 + 8 = 100: a column of 520 with the picture is
    // 420 without, and the picture stays at a height of 520 or more. At 500 it is hidden; the
    // column then measures 420, and 420 + 100 is still too much.
    const int withoutArt = column->totalHeightForWidth(width) - (m_artBox->isHidden() ? 0 : artRoom);
    const bool fits = withoutArt + artRoom <= height();
    // Equal means the box is in the wrong state: the picture fits but is hidden, or does not fit
    // but shows. Otherwise nothing is touched.
    if (fits == m_artBox->isHidden())
        m_artBox->setVisible(fits);
}

QSize NVSidebar::sizeHint() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    return {idealWidth(env.textSize), m_column->sizeHint().height()};
}

QSize NVSidebar::minimumSizeHint() const { return {kMinWidth, 0}; }

void NVSidebar::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.fillRect(rect(), env.resolve(env.quobiColors.tab));
    p.fillRect(QRectF(width() - kRule, 0, kRule, height()), env.resolve(env.quobiColors.line));
}

void NVSidebar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitHeight();
}

bool NVSidebar::event(QEvent* event)
{
    if (NVScope::isChange(this, event)) {
        updateGeometry();
        fitHeight();
    }
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return QWidget::event(event);
}

} // namespace nv
