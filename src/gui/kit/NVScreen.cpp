#include "gui/kit/NVScreen.h"

#include "core/diagnostics/AppDiagnostics.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVStack.h"

#include <QBoxLayout>
#include <QDeadlineTimer>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

// The page behind the column, filling the whole scroll area.
class Backdrop : public QWidget {
public:
    Backdrop(std::optional<Color> background, QWidget* parent)
        : QWidget(parent), m_background(background)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void holdColumn(QWidget* column, bool centred)
    {
        m_column = column;
        m_centred = centred;
        updateGeometry();
    }

    // The row would measure the column at the whole width, but places a
    // centred one at its own width: the scroll area then gave a narrower
    // column too little height, and its last lines were cut.
    int heightForWidth(int width) const override
    {
        if (!m_column)
            return QWidget::heightForWidth(width);
        int columnWidth = std::min(width, m_column->maximumWidth());
        if (m_centred)
            columnWidth = std::min(columnWidth, m_column->sizeHint().width());
        return m_column->heightForWidth(columnWidth);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.fillRect(event->rect(), env.resolve(m_background.value_or(env.palette.canvas)));
    }

private:
    std::optional<Color> m_background;
    QWidget* m_column = nullptr;
    bool m_centred = true;
};

// The column's lines. Qt tells the row that centres the column of a change only
// once the column is on the screen: lines added before that (a page made, then
// shown) would be placed at the width the column had while empty.
class ColumnLines : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;
    void invalidate() override
    {
        QVBoxLayout::invalidate();
        QWidget* column = parentWidget();
        if (column && !column->isVisible())
            column->updateGeometry();
    }
};

// Monotonic milliseconds since boot.
qint64 uptimeMs() { return QDeadlineTimer::current(Qt::PreciseTimer).deadline(); }

} // namespace

NVScreen::NVScreen(const QString& label, std::optional<Color> background, QWidget* parent)
    : QScrollArea(parent), m_label(label), m_madeAt(uptimeMs())
{
    setAccessibleName(label);

    auto* backdrop = new Backdrop(background, this);
    auto* centre = nvHStack(0, {}, backdrop);
    m_column = new QWidget(backdrop);
    m_column->setMaximumWidth(int(kMaxWidth));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    m_column->setSizePolicy(policy);
    // No alignment of its own: Qt would hold an aligned layout to its size hint's
    // height, too short once the column is narrower than the hint and lines wrap.
    // The column itself stands at the top, exactly as tall as its lines need.
    m_content = new ColumnLines(m_column);
    m_content->setSpacing(0);
    m_content->setContentsMargins(QMarginsF(kPadH, kPadTop, kPadH, kPadBottom).toMargins());
    centre->addWidget(m_column, 1, Qt::AlignTop | Qt::AlignHCenter);
    backdrop->holdColumn(m_column, true);
    nvPlainScroll(this, backdrop);
}

void NVScreen::alignLeading()
{
    auto* row = static_cast<QBoxLayout*>(widget()->layout());
    // No horizontal alignment, so the column is not held to its own width; the stretch takes what is left.
    row->setAlignment(m_column, Qt::AlignTop);
    row->addStretch(0);
    static_cast<Backdrop*>(widget())->holdColumn(m_column, false);
}

void NVScreen::capContent(qreal width)
{
    m_column->setMaximumWidth(int(std::min(width + 2 * kPadH, kMaxWidth)));
}

QString NVScreen::timingKey(const QString& label) { return label.toLower().replace(QLatin1Char(' '), QLatin1Char('_')); }

void NVScreen::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    timeFirstShowing();
}

void NVScreen::timeFirstShowing()
{
    const QString key = timingKey(m_label);
    if (!AppDiagnostics::shared().takeScreenTiming(key))
        return;
    NVAppDiagEvent e;
    e.kind = NVAppDiagEvent::Kind::perf;
    e.name = QStringLiteral("screen.render");
    e.level = NVAppDiagEvent::Level::info;
    e.component = QStringLiteral("app.ui");
    e.ms = double(uptimeMs() - m_madeAt);
    e.attrs.insert(QStringLiteral("screen"), key);
    AppDiagnostics::shared().send(e);
}

} // namespace nv

// The page's meta-object is compiled here rather than in the kit's shared moc
// unit, which holds every kit class's vtable: a program that draws with the kit
// but has no pages (the widget program) then links neither the diagnostics
// sender nor the engine client behind it.
#include "moc_NVScreen.cpp"
