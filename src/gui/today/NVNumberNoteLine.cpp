#include "gui/today/NVNumberNoteLine.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/NVSurfaceBox.h"
#include "gui/today/TodayText.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

constexpr qreal kPopoverPadding = 16;
constexpr qreal kPopoverSpacing = 8;
constexpr qreal kPopoverRadius = 14;
constexpr int kPopoverGap = 4;
constexpr int kCaptionStretch = 100;

NVTextStyle small(NVTextStyle style)
{
    style.size = 12;
    return style;
}

// The round "i": the symbol in the second text ink, the whole square clickable.
class InfoButton : public QAbstractButton {
public:
    explicit InfoButton(QWidget* parent)
        : QAbstractButton(parent)
    {
        setTopInset(0);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // The kit's ring, round the symbol's square below the inset.
        new NVFocusRing(this, {std::nullopt, 2, NVNumberNoteLine::kButtonSide / 2.0}, [this] { return frame(); });
    }
    // Room above the frame, so the symbol can come down to a larger caption's baseline.
    void setTopInset(int inset)
    {
        m_inset = inset;
        setFixedSize(NVNumberNoteLine::kButtonSide, NVNumberNoteLine::kButtonSide + inset);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const NVViewEnv env = NVViewEnv::of(this);
        const qreal side = NVNumberNoteLine::kSymbolSize;
        const QRectF square = frame();
        const QRectF box(square.center().x() - side / 2, square.center().y() - side / 2, side, side);
        NVSymbols::paint(p, QStringLiteral("info.circle"), box, env[NVRoleKey::text2], NVSymbols::Weight::medium);
    }

private:
    QRectF frame() const { return QRectF(0, m_inset, width(), NVNumberNoteLine::kButtonSide); }

    int m_inset = 0;
};

} // namespace

NVNumberNoteLine::NVNumberNoteLine(NVFigure figure, bool shared, QWidget* parent)
    : QWidget(parent), m_figure(figure), m_shared(shared)
{
    auto* row = nvHStack(4, {}, this);
    m_caption = TodayText::label(small(NV::Typography::callout), NVRoleKey::text3, true, this);
    m_button = new InfoButton(this);
    // The caption grows to its one-line width before anything else; it wraps only when the row is narrower.
    row->addWidget(m_caption, kCaptionStretch, Qt::AlignTop);
    row->addWidget(m_button, 0, Qt::AlignTop);
    row->addStretch(1);
    m_caption->installEventFilter(this);
    connect(m_button, &QAbstractButton::clicked, this, [this] { setOpen(!isOpen()); });
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &NVNumberNoteLine::retext);
    retext();
}

QString NVNumberNoteLine::language() const
{
    return QuobiLocale::current();
}

void NVNumberNoteLine::retext()
{
    const NVNumberNote note = NVNumberNote::of(m_figure, m_shared);
    const QString lang = language();
    m_caption->setText(nv::tr(note.caption, inLanguage(lang)));
    fitCaption();
    m_button->setAccessibleName(nv::tr(QStringLiteral("mac.counts.more"), inLanguage(lang)));
    m_button->setToolTip(nv::tr(note.title, inLanguage(lang)));
    setAccessibleName(m_caption->text());
    if (isOpen()) {
        setOpen(false);
        setOpen(true);
    }
}

void NVNumberNoteLine::fitCaption()
{
    m_caption->setMaximumWidth(m_caption->fontMetrics().horizontalAdvance(m_caption->text()) + 1);
    // The symbol sits on the caption's first baseline, however many lines follow.
    const int symbolBase = int(std::lround((kButtonSide + kSymbolSize) / 2));
    const int ascent = m_caption->fontMetrics().ascent();
    m_caption->setContentsMargins(0, std::max(0, symbolBase - ascent), 0, 0);
    static_cast<InfoButton*>(m_button)->setTopInset(std::max(0, ascent - symbolBase));
}

bool NVNumberNoteLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_caption && event->type() == QEvent::FontChange)
        fitCaption();
    return QWidget::eventFilter(watched, event);
}

bool NVNumberNoteLine::isOpen() const
{
    return m_popover && m_popover->isVisible();
}

void NVNumberNoteLine::setOpen(bool open)
{
    if (open == isOpen())
        return;
    if (!open) {
        m_popover->close();
        return;
    }
    const NVNumberNote note = NVNumberNote::of(m_figure, m_shared);
    const QString lang = language();
    auto* popover = new NVSurfaceBox(kPopoverRadius, this);
    popover->setArrowBelow(true);
    popover->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    popover->setAttribute(Qt::WA_TranslucentBackground);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    // The click that closes it by landing on the button must not open it again.
    popover->setAttribute(Qt::WA_NoMouseReplay);
    popover->setFixedWidth(kPopoverWidth);
    auto* column = nvVStack(kPopoverSpacing,
                            {kPopoverPadding, kPopoverPadding, kPopoverPadding, kPopoverPadding + NVSurfaceBox::kArrowHeight},
                            popover);
    QLabel* heading = TodayText::label(NV::Typography::headline, NVRoleKey::text, true, popover);
    heading->setText(nv::tr(note.title, inLanguage(lang)));
    TodayText::markHeader(heading);
    column->addWidget(heading);
    for (const QString& line : note.lines(lang)) {
        QLabel* paragraph = TodayText::label(NV::Typography::callout, NVRoleKey::text2, true, popover);
        paragraph->setText(line);
        column->addWidget(paragraph);
    }
    popover->setAccessibleName(heading->text());
    // Its wrapped lines need their height at its width, which a size hint does not give.
    popover->resize(kPopoverWidth, std::max(popover->heightForWidth(kPopoverWidth), column->totalMinimumSize().height()));
    // Above the button, its arrow's tip towards it.
    const QPoint anchor = m_button->mapToGlobal(QPoint(m_button->width() / 2, 0));
    popover->move(anchor.x() - popover->width() / 2, anchor.y() - popover->height() - kPopoverGap);
    m_popover = popover;
    popover->show();
}

} // namespace nv
