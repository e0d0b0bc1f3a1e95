#include "gui/focus/DeepOfflineCard.h"

#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/V3Button.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace nv {

namespace {

class OfflineGlyph : public QWidget {
public:
    explicit OfflineGlyph(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(int(DeepOfflineCard::kGlyph), int(DeepOfflineCard::kGlyph));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const NVViewEnv env = NVViewEnv::of(this);
        NVSymbols::paint(p, QStringLiteral("wifi.slash"), QRectF(rect()), env.resolve(env.quobiColors.badInk),
                         NVSymbols::Weight::semibold);
    }
};

} // namespace

DeepOfflineCard::DeepOfflineCard(const QString& title, const QString& line, const QString& tryAgain,
                                 std::function<void()> onRetry, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.deep.offline"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(int(kPadding), int(kPadding), int(kPadding), int(kPadding));
    column->setSpacing(int(kSpacing));
    auto* head = new QHBoxLayout;
    head->setSpacing(int(kSpacing));
    head->addWidget(new OfflineGlyph(this), 0, Qt::AlignVCenter);
    m_title = new FocusText(title, QuobiTokens::Typography::doorTitle, std::nullopt, true, this);
    m_title->setAccessibleName(title);
    head->addWidget(m_title, 1);
    column->addLayout(head);
    auto* text = new FocusText(line, QuobiTokens::Typography::small, &QuobiColors::ink2, true, this);
    text->setAccessibleName(line);
    column->addWidget(text);
    m_retry = new V3Button(tryAgain, V3ButtonKind::violet, true, false, this);
    m_retry->setObjectName(QStringLiteral("nv.deep.offlineRetry"));
    m_retry->setAccessibleName(tryAgain);
    nvSheetMeasure(m_retry, QStringLiteral("main"));
    connect(m_retry, &QAbstractButton::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry)
            onRetry();
    });
    column->addWidget(m_retry);
}

void DeepOfflineCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const NVViewEnv env = NVViewEnv::of(this);
    QPainterPath face;
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    face.addRoundedRect(r, kRadius, kRadius);
    p.fillPath(face, env.resolve(env.quobiColors.surface));
    p.setPen(QPen(env.resolve(env.quobiColors.line), 1));
    p.drawPath(face);
}

} // namespace nv
