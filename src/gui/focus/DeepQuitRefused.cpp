#include "gui/focus/DeepQuitRefused.h"

#include "core/kit/V3Clock.h"
#include "core/kit/V3Words.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"

#include <QPainter>
#include <QPointer>
#include <QTimeZone>
#include <QVBoxLayout>

namespace nv {

namespace {

class RefusedFace : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter(this).fillRect(rect(), env.resolve(env.quobiColors.appBg));
    }
};

} // namespace

DeepQuitRefused::DeepQuitRefused(const std::optional<QDateTime>& endsAt, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("nv.deep.quitRefused"));
    nvRoot(this);
    v3Theme(this, QuobiWorld::free);
    const V3Words w{v3Lang(this)};
    const QString title = w.t(QStringLiteral("deep.quit.title"));
    m_line = endsAt ? w.t(QStringLiteral("deep.quit.until"),
                          {QuobiStrings::Arg::text(V3Clock::hhmm(*endsAt, QTimeZone::systemTimeZone()))})
                    : w.t(QStringLiteral("deep.quit.line"));
    setWindowTitle(title);
    setAccessibleName(title);
    setFixedWidth(kWidth);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* face = new RefusedFace(this);
    outer->addWidget(face);
    auto* column = new QVBoxLayout(face);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(new V3Art(QStringLiteral("quobi_24_sleepy"), 64, face), 0, Qt::AlignHCenter);
    auto* heading = new FocusText(title, QuobiTokens::Typography::sheetTitle, std::nullopt, true, face);
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);
    auto* text = new FocusText(m_line, QuobiTokens::Typography::row, &QuobiColors::ink2, true, face);
    text->setObjectName(QStringLiteral("nv.deep.quitLine"));
    text->setAlignment(Qt::AlignHCenter);
    text->setAccessibleName(m_line);
    column->addWidget(text);
    m_ok = new V3Button(w.t(QStringLiteral("deep.quit.ok")), V3ButtonKind::violet, true, false, face);
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    column->addWidget(m_ok);
    m_ok->setFocus();
}

void DeepQuitRefused::present(const std::optional<QDateTime>& endsAt, QWidget* parent)
{
    static QPointer<DeepQuitRefused> shown;
    if (shown) {
        shown->raise();
        shown->activateWindow();
        return;
    }
    shown = new DeepQuitRefused(endsAt, parent);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->open();
}

} // namespace nv
