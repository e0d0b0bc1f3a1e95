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
#include "gui/kit/NVButton.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiIconPlate.h"
#include "gui/kit/QuobiRowsCard.h"
#include "gui/widgets/NVWidgetFrame.h"

#include <QKeyEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

namespace nv {

namespace {

constexpr qreal kBandHeight = 220;
constexpr qreal kBandRadius = 28;

QString pageText(const char* key, const char* english)
{
    return QuobiLocale::trEn(QString::fromLatin1(key), QString::fromUtf8(english));
}

// The meadow behind the previews, else the soft colour; rounded.
class PreviewBand : public QWidget {
public:
    explicit PreviewBand(QWidget* parent) : QWidget(parent)
    {
        setFixedHeight(int(kBandHeight));
        setObjectName(QStringLiteral("previews"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kBandRadius, kBandRadius);
        p.setClipPath(shape);
        const auto meadow = QuobiImages::image(QStringLiteral("bg_01_free_meadow_day"));
        if (meadow && !meadow->isNull()) {
            const QSizeF fill = QSizeF(meadow->size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
            const QRectF target((width() - fill.width()) / 2, (height() - fill.height()) / 2, fill.width(), fill.height());
            p.drawImage(target, *meadow);
        } else {
            p.fillRect(rect(), NVViewEnv::of(this).resolve(NVViewEnv::of(this).palette.soft));
        }
    }
};

QWidget* howRow(const QString& symbol, const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = nvHStack(12, {0, 12, 0, 12}, row);
    h->addWidget(new QuobiIconPlate(symbol, 34, row), 0, Qt::AlignVCenter);
    QLabel* label = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text, true, row);
    label->setText(text);
    h->addWidget(label, 1, Qt::AlignVCenter);
    row->setAccessibleName(text);
    return row;
}

} // namespace

WidgetsPage::WidgetsPage(GuardState& state, NVWidgetOpen open, QWidget* parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("nv.widgetsPage"));
    nvRoot(this);
    const QString title = pageText("settings.widgets", "Widgets");
    setWindowTitle(title);
    setAccessibleName(title);
    setFixedSize(kWidth, kHeight);
    nvFill(this, NVRoleKey::canvas);
    auto* column = nvVStack(16, {24, 24, 24, 24}, this);

    auto* header = nvVStack(4);
    QLabel* heading = NVDisplayText::productLabel(NV::Typography::displayM, NVRoleKey::text, true, this);
    heading->setObjectName(QStringLiteral("title"));
    heading->setText(title);
    header->addWidget(heading);
    QLabel* sub = NVDisplayText::productLabel(NV::Typography::body, NVRoleKey::text2, true, this);
    sub->setText(pageText("widgets.sub.mac", "Quobi lives on your desktop too."));
    header->addWidget(sub);
    column->addLayout(header);

    m_middle = new QScrollArea(this);
    m_middle->setObjectName(QStringLiteral("middle"));
    m_middle->setFrameShape(QFrame::NoFrame);
    m_middle->setWidgetResizable(true);
    m_middle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget(m_middle);
    body->setAutoFillBackground(false);
    auto* middle = nvVStack(16, {}, body);
    auto* band = new PreviewBand(body);
    band->setAccessibleName(title);
    auto* frames = nvHStack(16, {16, 16, 16, 16}, band);
    frames->addStretch(1);
    NVWidgetView::Input input;
    m_small = new NVWidgetFrame(input, open, band);
    input.family = NVWidgetFamily::medium;
    m_medium = new NVWidgetFrame(input, open, band);
    frames->addWidget(m_small, 0, Qt::AlignTop);
    frames->addWidget(m_medium, 0, Qt::AlignTop);
    frames->addStretch(1);
    middle->addWidget(band);
    // Each preview goes onto the desktop through the widget program.
    auto* adds = nvHStack(16);
    adds->addStretch(1);
    for (const NVWidgetFamily family : {NVWidgetFamily::small, NVWidgetFamily::medium}) {
        auto* add = new NVButton(pageText("widgets.addToDesktop", "Add to desktop"),
                                 {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, false}, body);
        add->setObjectName(QStringLiteral("add-") + NVWidgetFamilies::rawValue(family));
        add->setAccessibleDescription(NVWidgetFamilies::rawValue(family));
        connect(add, &QAbstractButton::clicked, this, [this, family] { addToDesktop(family); });
        adds->addWidget(add);
    }
    adds->addStretch(1);
    middle->addLayout(adds);

    auto* card = new QuobiRowsCard(body);
    card->addRow(howRow(QStringLiteral("cursorarrow.click.2"),
                        pageText("widgets.how.linux", "To add one: choose Add to desktop under a preview. Drag it where you like, and right-click it for other sizes."),
                        card));
    card->addRow(new NVHairline(Qt::Horizontal, card));
    card->addRow(howRow(QStringLiteral("square.grid.2x2"),
                        pageText("widgets.sizes.mac", "Small, medium, large and extra-large. They update by themselves."), card));
    middle->addWidget(card);
    QLabel* note = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, body);
    note->setObjectName(QStringLiteral("note"));
    note->setText(pageText("widgets.note.improve",
                           "Widgets show how you're improving: days on track, time won back and your best day. They never have buy buttons."));
    middle->addWidget(note);
    middle->addStretch(1);
    m_middle->setWidget(body);
    column->addWidget(m_middle, 1);

    auto* footer = nvHStack(8);
    footer->addStretch(1);
    auto* done = new NVButton(pageText("common.done", "Done"), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, false}, this);
    done->setObjectName(QStringLiteral("done"));
    connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    column->addLayout(footer);

    connect(&m_state, &GuardState::changed, this, &WidgetsPage::refresh);
    connect(&StatsDesk::shared(), &StatsDesk::changed, this, &WidgetsPage::refresh);
    connect(&NVAppearance::shared(), &NVAppearance::changed, this, &WidgetsPage::refresh);
    refresh();
}

void WidgetsPage::addToDesktop(NVWidgetFamily family)
{
    const QStringList arguments{QStringLiteral("--add"), NVWidgetFamilies::rawValue(family)};
    if (m_addToDesktop) {
        m_addToDesktop(arguments);
        return;
    }
    // The widget program sits beside this one; a running copy takes the ask over.
    QProcess::startDetached(QCoreApplication::applicationDirPath() + QStringLiteral("/norvale-widgets"), arguments);
}

void WidgetsPage::keyPressEvent(QKeyEvent* event)
{
    // Return closes the page as Done does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WidgetsPage::refresh()
{
    const QDateTime now = Clock::now();
    NVWidgetSnapshotBuilder::Stores stores;
    stores.appearance = NVWidgetView::chosenAppearance();
    NVWidgetView::Input input;
    input.date = now;
    input.snapshot = NVWidgetSnapshotBuilder::make(m_state, now, stores);
    input.environment = NVWidgetView::Environment::current();
    input.family = NVWidgetFamily::small;
    m_small->setInput(input);
    input.family = NVWidgetFamily::medium;
    m_medium->setInput(input);
}

} // namespace nv
