#include "gui/mascot/SceneSheet.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/SceneWordsText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nv {

namespace {

// The page's column: its own background, at most 640 points wide, in the middle.
class ScenePageColumn : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const NVViewEnv env = NVViewEnv::of(this);
        p.fillRect(rect(), env.resolve(env.quobiColors.appBg));
    }
};

} // namespace

SceneSheet::SceneSheet(const QuobiWords& title, const QString& identifier, std::function<void()> close,
                       QWidget* parent)
    : QDialog(parent), m_onClose(std::move(close)),
      m_presenting(parent ? NVViewEnv::of(parent).quobiColors.world : QuobiWorld::free)
{
    setObjectName(identifier + QStringLiteral(".sheet"));
    setModal(parent != nullptr);
    setMinimumSize(kMinWidth, kMinHeight);
    resize(kIdealWidth, kIdealHeight);
    nvRoot(this);
    nvScope(this, {.world = QuobiWorld::free});
    setWindowTitle(QuobiVoice::say(title));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(kSide, 16, kSide, 4);
    bar->setSpacing(12);
    m_title = new SceneWordsText(title, QuobiTokens::Typography::sheetTitle, &QuobiColors::ink, this);
    m_title->setHeading(true);
    bar->addWidget(m_title, 1);
    bar->addSpacing(8);
    m_close = new SceneButton(QuobiVoice::say({QStringLiteral("common.close"), {}}), SceneButton::Kind::secondary, false,
                              this);
    m_close->setObjectName(QStringLiteral("nv.sheet.close"));
    connect(m_close, &QAbstractButton::clicked, this, &SceneSheet::reject);
    bar->addWidget(m_close, 0, Qt::AlignVCenter);
    outer->addLayout(bar);

    m_scroller = new QScrollArea(this);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new ScenePageColumn;
    holder->setObjectName(QStringLiteral("nv.sheet.holder"));
    auto* centre = new QHBoxLayout(holder);
    centre->setContentsMargins(0, 0, 0, 0);
    m_pageWidget = new QWidget(holder);
    m_pageWidget->setObjectName(identifier);
    m_pageWidget->setAccessibleName(QuobiVoice::say(title));
    m_pageWidget->setMaximumWidth(kColumn);
    m_page = new QVBoxLayout(m_pageWidget);
    m_page->setContentsMargins(kSide, 8, kSide, 24);
    m_page->setSpacing(kSpacing);
    m_pageWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The column fills up to its greatest width before the two sides take any.
    centre->addStretch(0);
    // Top-aligned: the content keeps its own heights and the page's colour fills below it.
    centre->addWidget(m_pageWidget, 100, Qt::AlignTop);
    centre->addStretch(0);
    nvPlainScroll(m_scroller, holder);
    outer->addWidget(m_scroller, 1);
}

void SceneSheet::reject()
{
    // The caller's close decides what closing means (it may open the next page).
    if (m_onClose)
        m_onClose();
    QDialog::reject();
}

void SceneSheet::paintEvent(QPaintEvent*)
{
    // Only the strip behind the bar keeps the presenting screen's colours; the page below is free.
    QPainter p(this);
    const NVViewEnv env = NVViewEnv::of(this);
    p.fillRect(rect(), env.resolve(QuobiColors::following(m_presenting).appBg));
}

} // namespace nv
