/*
 * Builds the dialog that previews two widget sizes and starts the widget program to add one to the
 * desktop. The constructor makes the widgets without words or data; retext then fills in the words
 * and refresh the previews, and signals from the stores run them again. The previews are laid out
 * at full size and only drawn smaller, so the button row and drawnPreview each work out the scaled
 * positions themselves. The gap, the preview scale and the order small then medium are shared by
 * all of these and have to change together.
 */
#include "gui/widgetspage/WidgetsPage.h"

#include "core/base/Clock.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/protection/GuardState.h"
#include "core/todaydesks/NVWidgetSnapshotBuilder.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiImages.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVOneElement.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiIconPlate.h"
#include "gui/kit/QuobiRowsCard.h"
#include "gui/widgets/NVWidgetFrame.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QProcess>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace nv {

namespace {

Q_LOGGING_CATEGORY(lcPage, "nv.widgets")

constexpr qreal kBandHeight = 220;
// Between the previews, and round them in the band.
constexpr qreal kGap = 16;
constexpr qreal kBandRadius = 28;

QString pageText(const char* key, const char* english)
{
    return QuobiLocale::trEn(QString::fromLatin1(key), QString::fromUtf8(english));
}

// Draws its widget and the children within smaller about its centre; the
// widget keeps its place and size in the layout.
class ScaledDrawing : public QGraphicsEffect {
public:
    ScaledDrawing(qreal scale, QObject* parent) : QGraphicsEffect(parent), m_scale(scale) {}

protected:
    void draw(QPainter* painter) override
    {
        QPoint offset;
        // The source is taken in the widget's own coordinates, and offset receives the place of
        // the pixmap's corner, which the drawing below needs to put it back.
        const QPixmap drawn = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // Moving to the centre, scaling and moving back leaves the centre fixed: at a scale of
        // 0.6, a point 100 right of it is drawn 60 right of it.
        painter->translate(centre);
        painter->scale(m_scale, m_scale);
        painter->translate(-centre);
        painter->drawPixmap(offset, drawn);
        painter->restore();
    }

private:
    qreal m_scale;
};

// The meadow behind the previews, else the soft colour; rounded. One element
// for a screen reader, named by the page's title. The previews stand on a
// stage of their full size, centred in the band (it may reach past the
// band's sides: only its smaller drawing has to fit).
class PreviewBand : public NVOneElement {
public:
    explicit PreviewBand(QWidget* parent) : NVOneElement(QAccessible::Graphic, parent)
    {
        setFixedHeight(int(kBandHeight));
        setObjectName(QStringLiteral("previews"));
        m_stage = new QWidget(this);
        m_stage->setObjectName(QStringLiteral("stage"));
        // The effect sits on the stage, not on each preview, so the gaps between previews shrink
        // along with them.
        m_stage->setGraphicsEffect(new ScaledDrawing(WidgetsPage::kPreviewScale, m_stage));
        m_row = nvHStack(kGap, {kGap, kGap, kGap, kGap}, m_stage);
    }
    void add(QWidget* preview)
    {
        m_row->addWidget(preview, 0, Qt::AlignTop);
        // Each preview enlarges the row's size hint, so the stage is sized and centred again at
        // once.
        place();
    }
    QWidget* stage() const { return m_stage; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        NVOneElement::resizeEvent(event);
        place();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kBandRadius, kBandRadius);
        // The picture below can be larger than the band; the clip cuts it to the rounded shape.
        p.setClipPath(shape);
        const auto meadow = QuobiImages::image(QStringLiteral("bg_01_free_meadow_day"));
        if (meadow && !meadow->isNull()) {
            // The picture covers the band and keeps its proportions: a square one in a band 400 by
            // 220 becomes 400 by 400, starts at -90 and loses 90 at the top and at the bottom.
            const QSizeF fill = QSizeF(meadow->size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
            const QRectF target((width() - fill.width()) / 2, (height() - fill.height()) / 2, fill.width(), fill.height());
            p.drawImage(target, *meadow);
        } else {
            p.fillRect(rect(), NVViewEnv::of(this).resolve(NVViewEnv::of(this).palette.soft));
        }
    }

private:
    void place()
    {
        // The stage takes the row's full size even where the band is narrower: a stage of 600 in a
        // band of 500 starts at -50.
        const QSize full = m_row->sizeHint();
        m_stage->setGeometry(QRect(QPoint((width() - full.width()) / 2, (height() - full.height()) / 2), full));
    }

    QWidget* m_stage;
    QBoxLayout* m_row;
};

// The "Add to desktop" buttons, each centred under its preview as the band
// draws it. A button keeps its one-line width where there is room; where the
// two would meet, or one would pass the row's edge, they share the room and
// their labels wrap, whole words to a line.
class AddRow : public QWidget {
public:
    static constexpr qreal kBetween = 8;

    explicit AddRow(QWidget* parent) : QWidget(parent)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Wrapped labels make the row taller as it gets narrower, so the layout has to ask for a
        // height at each width.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    void add(NVButton* button)
    {
        button->setParent(this);
        // The order of adding picks the preview: placed() puts the first button under the small
        // one and the second under the medium one.
        m_buttons.push_back(button);
    }
    // Moves and sizes the buttons for the row's width now.
    void place()
    {
        const std::vector<QRectF> at = placed(width());
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            NVButton* b = m_buttons[i];
            NVButtonStyle style = b->buttonStyle();
            // A button narrower than its one-line width changes to the full-width style, and goes
            // back once there is room. The style is set only when it differs, so placing again
            // without a change leaves the button alone.
            style.fullWidth = at[i].width() < oneLine(b);
            if (style != b->buttonStyle())
                b->setButtonStyle(style);
            b->setGeometry(at[i].toRect());
        }
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // The same placement that place() applies is computed here for a width not yet given, so
        // the height promised matches the buttons as they will be set.
        qreal tallest = 0;
        for (const QRectF& r : placed(width))
            tallest = std::max(tallest, r.height());
        return int(std::ceil(tallest));
    }
    // The zero width keeps the row from widening the page. The height is worked out for the
    // current width, and for at least 1 before the row has one.
    QSize sizeHint() const override { return {0, heightForWidth(std::max(width(), 1))}; }
    QSize minimumSizeHint() const override { return {0, heightForWidth(std::max(width(), 1))}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        place();
    }
    bool event(QEvent* event) override
    {
        // A button's label or text size changed.
        if (event->type() == QEvent::LayoutRequest) {
            // The new height goes to the parent layout, but the row's own size may stay the same
            // and then no resize event comes, so the buttons are placed here as well.
            updateGeometry();
            place();
        }
        return QWidget::event(event);
    }

private:
    static qreal oneLine(const NVButton* b) { return b->sizeHint().width(); }

    // Each preview's drawn centre, from the row's centre: the stage's own
    // offsets, drawn smaller about the stage's centre.
    static std::array<qreal, 2> offsets()
    {
        const qreal small = NVWidgetFamilies::size(NVWidgetFamily::small).width();
        const qreal medium = NVWidgetFamilies::size(NVWidgetFamily::medium).width();
        // This repeats the band's row: a margin, the small preview, a gap, the medium preview and
        // a margin. With widths of 170 and 350, say, the stage is 568 and the previews' centres
        // lie at -183 and 93 from its middle, or -109.8 and 55.8 at a scale of 0.6. If the margins
        // or spacing in PreviewBand change, these sums have to change too.
        const qreal stage = 3 * kGap + small + medium;
        return {(kGap + small / 2 - stage / 2) * WidgetsPage::kPreviewScale,
                (2 * kGap + small + medium / 2 - stage / 2) * WidgetsPage::kPreviewScale};
    }

    std::vector<QRectF> placed(int width) const
    {
        const std::array<qreal, 2> off = offsets();
        std::vector<qreal> centre, half;
        for (std::size_t i = 0; i < m_buttons.size() && i < off.size(); ++i) {
            // The offsets count from the row's middle, which works because the row and the band
            // fill the same column and share a centre line.
            centre.push_back(width / 2.0 + off[i]);
            // Half widths keep each button centred under its preview. The smallest of half its
            // one-line width and the distances to the two edges wins, so a button near an edge
            // narrows on both sides and does not slide away.
            half.push_back(std::min({oneLine(m_buttons[i]) / 2, centre[i], width - centre[i]}));
        }
        if (half.size() == 2) {
            // The room between the two centres, less the gap, is shared by the first button's
            // right half and the second's left half. With centres at 140.2 and 305.8 it is 157.6:
            // halves of 90 and 90 both become 78.8, while 60 and 110 become 60 and 97.6.
            const qreal room = std::max<qreal>(0, centre[1] - centre[0] - kBetween);
            if (half[0] + half[1] > room) {
                // The one that needs less than its share keeps it; the other takes the rest.
                if (half[0] <= room / 2)
                    half[1] = room - half[0];
                else if (half[1] <= room / 2)
                    half[0] = room - half[1];
                else
                    half[0] = half[1] = room / 2;
            }
        }
        std::vector<QRectF> out;
        for (std::size_t i = 0; i < half.size(); ++i) {
            // Rounding down keeps a button within its share. A button that was not squeezed gets
            // exactly its one-line width back, so place() does not take it for a narrow one.
            const int w = int(std::floor(2 * half[i]));
            out.emplace_back(std::round(centre[i] - w / 2.0), 0, w, m_buttons[i]->heightForWidth(w));
        }
        return out;
    }

    std::vector<NVButton*> m_buttons;
};

// One how-to row, read as one element with the row's words.
NVOneElement* howRow(const QString& symbol, QLabel*& label, QWidget* parent)
{
    auto* row = new NVOneElement(QAccessible::StaticText, parent);
    auto* h = nvHStack(12, {0, 12, 0, 12}, row);
    h->addWidget(new QuobiIconPlate(symbol, 34, row), 0, Qt::AlignVCenter);
    // The label goes back to the caller through the reference, still without words, so that retext
    // can set them and change them with the language.
    label = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text, true, row);
    h->addWidget(label, 1, Qt::AlignVCenter);
    return row;
}

// The order matches the order in which the band receives its previews, the offsets in AddRow and
// the spoken names in retext.
constexpr std::array<NVWidgetFamily, 2> kShown{NVWidgetFamily::small, NVWidgetFamily::medium};

} // namespace

WidgetsPage::WidgetsPage(GuardState& state, NVWidgetOpen open, QWidget* parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("nv.widgetsPage"));
    nvRoot(this);
    setFixedSize(kWidth, kHeight);
    nvFill(this, NVRoleKey::canvas);
    auto* column = nvVStack(16, {24, 24, 24, 24}, this);

    auto* header = nvVStack(4);
    m_title = NVDisplayText::productLabel(NV::Typography::displayM, NVRoleKey::text, true, this);
    m_title->setObjectName(QStringLiteral("title"));
    NVAccessible::markHeading(m_title);
    header->addWidget(m_title);
    m_sub = NVDisplayText::productLabel(NV::Typography::body, NVRoleKey::text2, true, this);
    m_sub->setObjectName(QStringLiteral("subtitle"));
    header->addWidget(m_sub);
    column->addLayout(header);

    m_middle = new QScrollArea(this);
    m_middle->setObjectName(QStringLiteral("middle"));
    auto* body = new QWidget(m_middle);
    auto* middle = nvVStack(16, {}, body);
    auto* band = new PreviewBand(body);
    m_band = band;
    NVWidgetView::Input input;
    // The frames start with an input that has no snapshot; refresh at the end of the constructor
    // gives them real data.
    m_small = new NVWidgetFrame(input, open, band->stage());
    input.family = NVWidgetFamily::medium;
    m_medium = new NVWidgetFrame(input, open, band->stage());
    band->add(m_small);
    band->add(m_medium);
    middle->addWidget(m_band);
    // Each preview goes onto the desktop through the widget program: its
    // button stands centred under the preview as it is drawn.
    auto* adds = new AddRow(body);
    adds->setObjectName(QStringLiteral("adds"));
    m_addRow = adds;
    for (std::size_t i = 0; i < kShown.size(); ++i) {
        const NVWidgetFamily family = kShown[i];
        m_adds[i] = new NVButton(QString(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, false}, adds);
        m_adds[i]->setObjectName(QStringLiteral("add-") + NVWidgetFamilies::rawValue(family));
        // The family is captured by value, since the loop's variable is gone by the time of a
        // click.
        connect(m_adds[i], &QAbstractButton::clicked, this, [this, family] { addToDesktop(family); });
        adds->add(m_adds[i]);
    }
    middle->addWidget(adds);
    m_failure = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text, true, body);
    m_failure->setObjectName(QStringLiteral("addFailed"));
    m_failure->setAlignment(Qt::AlignHCenter);
    // Hidden until a start fails; addToDesktop decides from then on.
    m_failure->hide();
    middle->addWidget(m_failure);

    auto* card = new QuobiRowsCard(body);
    m_how[0] = howRow(QStringLiteral("cursorarrow.click.2"), m_howText[0], card);
    card->addRow(m_how[0]);
    card->addRow(new NVHairline(Qt::Horizontal, card));
    m_how[1] = howRow(QStringLiteral("square.grid.2x2"), m_howText[1], card);
    card->addRow(m_how[1]);
    middle->addWidget(card);
    m_note = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, body);
    m_note->setObjectName(QStringLiteral("note"));
    middle->addWidget(m_note);
    middle->addStretch(1);
    nvPlainScroll(m_middle, body, NVScrollFill::content);
    // Only this middle part scrolls and takes the spare height; the title and the Done button stay
    // in view.
    column->addWidget(m_middle, 1);

    auto* footer = nvHStack(8);
    footer->addStretch(1);
    m_done = new NVButton(QString(), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, false}, this);
    m_done->setObjectName(QStringLiteral("done"));
    connect(m_done, &QAbstractButton::clicked, this, &QDialog::accept);
    footer->addWidget(m_done);
    column->addLayout(footer);

    // These three sources change what the previews show but not the page's own words, so they run
    // refresh alone. A change of language needs both.
    connect(&m_state, &GuardState::changed, this, &WidgetsPage::refresh);
    connect(&StatsDesk::shared(), &StatsDesk::changed, this, &WidgetsPage::refresh);
    connect(&NVAppearance::shared(), &NVAppearance::changed, this, &WidgetsPage::refresh);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] {
        retext();
        refresh();
    });
    // Both calls use the labels, buttons and frames made above, so they have to stay at the end.
    retext();
    refresh();
}

// Sets every word on the page again, with the window title and the spoken names, so a change of
// language needs no new dialog.
void WidgetsPage::retext()
{
    const QString title = pageText("settings.widgets", "Widgets");
    setWindowTitle(title);
    setAccessibleName(title);
    m_title->setText(title);
    m_band->setAccessibleName(title);
    m_sub->setText(pageText("widgets.sub.mac", "Quobi lives on your desktop too."));
    const QString addText = pageText("widgets.addToDesktop", "Add to desktop");
    const std::array<QString, 2> addNames{
        pageText("widgets.addToDesktop.small", "Add the small widget to the desktop"),
        pageText("widgets.addToDesktop.medium", "Add the medium widget to the desktop")};
    for (std::size_t i = 0; i < m_adds.size(); ++i) {
        m_adds[i]->setText(addText);
        m_adds[i]->setAccessibleName(addNames[i]);
    }
    // New words change the buttons' one-line widths, so the row is placed again after both labels
    // are set.
    fitAddButtons();
    m_failure->setText(pageText("widgets.addFailed", "The widget program could not be started, so no widget was added."));
    const std::array<QString, 2> how{
        pageText("widgets.how.linux",
                 "To add one: choose Add to desktop under a preview. Drag it where you like, and right-click it for other sizes."),
        pageText("widgets.sizes.mac", "Small, medium, large and extra-large. They update by themselves.")};
    for (std::size_t i = 0; i < how.size(); ++i) {
        m_howText[i]->setText(how[i]);
        // The row is read as one element, so its spoken name has to change together with the
        // visible label.
        m_how[i]->setAccessibleName(how[i]);
    }
    m_note->setText(pageText("widgets.note.improve",
                             "Widgets show how you're improving: days on track, time won back and your best day. They never have buy buttons."));
    m_done->setText(pageText("common.done", "Done"));
}

void WidgetsPage::fitAddButtons()
{
    // The cast relies on m_addRow holding the AddRow that the constructor stored there. The
    // buttons are placed first, and then the layout is told that the row's height may have
    // changed.
    static_cast<AddRow*>(m_addRow)->place();
    m_addRow->updateGeometry();
}

void WidgetsPage::showEvent(QShowEvent* event)
{
    // The text size is the window's own once it shows.
    fitAddButtons();
    QDialog::showEvent(event);
}

void WidgetsPage::addToDesktop(NVWidgetFamily family)
{
    // When m_addToDesktop is set, it receives these arguments and no process is started; its
    // result counts as the outcome in the same way.
    const QStringList arguments{QStringLiteral("--add"), NVWidgetFamilies::rawValue(family)};
    // The widget program sits beside this one; a running copy takes the ask over.
    const bool started = m_addToDesktop ? m_addToDesktop(arguments)
                                        : QProcess::startDetached(widgetProgram(), arguments);
    // A later success hides the message of an earlier failure. Success means only that the program
    // was started, not that a widget has appeared.
    m_failure->setVisible(!started);
    if (!started)
        qCWarning(lcPage).noquote() << "could not start" << widgetProgram();
}

QString WidgetsPage::widgetProgram()
{
    // The full path beside the running program is used, so the search path plays no part.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/norvale-widgets");
}

void WidgetsPage::keyPressEvent(QKeyEvent* event)
{
    // Return closes the page as Done does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Handled before QDialog sees the key, as it would click a default button if it found one.
        // Other keys go on to it, so Escape still closes the dialog.
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QRect WidgetsPage::drawnPreview(int index) const
{
    // Scaled about the stage's centre, as the stage draws it.
    const QWidget* frame = preview(index);
    const QWidget* stage = frame->parentWidget();
    // mapTo knows the layout's positions and nothing of the drawing effect, so the scale is
    // applied by hand. With the stage's centre at 300 and a scale of 0.6, a frame starting at 100
    // is drawn from 180, and a width of 170 becomes 102.
    const QPointF centre = QRectF(stage->mapTo(this, QPoint(0, 0)), QSizeF(stage->size())).center();
    const QRectF at(frame->mapTo(this, QPoint(0, 0)), QSizeF(frame->size()));
    return QRectF(centre + (at.topLeft() - centre) * kPreviewScale, at.size() * kPreviewScale).toRect();
}

void WidgetsPage::refresh()
{
    // The time is read once, so the snapshot and both previews agree on the moment.
    const QDateTime now = Clock::now();
    NVWidgetSnapshotBuilder::Stores stores;
    stores.appearance = NVWidgetView::chosenAppearance();
    NVWidgetView::Input input;
    input.date = now;
    input.snapshot = NVWidgetSnapshotBuilder::make(m_state, now, stores);
    input.environment = NVWidgetView::Environment::current();
    // Both previews share one snapshot and one environment; only the family differs between the
    // two calls. The look and the contrast override keep their defaults, so the previews are in
    // full colour and follow the desktop's contrast.
    input.family = NVWidgetFamily::small;
    m_small->setInput(input);
    input.family = NVWidgetFamily::medium;
    m_medium->setInput(input);
}

} // namespace nv
