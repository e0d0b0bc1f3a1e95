/*
 * Builds a header with a chevron that opens and closes a body of small print and four links. A
 * click does not open anything by itself: it calls the owner's toggle, and the owner answers with
 * setOpen(), which changes the title, turns the chevron and fades the body. retitle() fills in the
 * translated words and setLines() the ones that depend on the wallet, so the constructor creates
 * the texts empty and then calls both.
 */
#include "gui/money/WalletDetails.h"

#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVFade.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/QuobiLink.h"
#include "gui/kit/QuobiTapButton.h"
#include "gui/kit/QuobiText.h"

#include <QPainter>
#include <QVariantAnimation>

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;
constexpr qreal kDetailsMinTap = 44, kChevron = 12;

// Returns the link it was given, so that creating, styling and naming fit in one expression.
QuobiLink* link(QuobiLink* l, const char* name)
{
    l->setQuobiStyle(T::label);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The disclosure chevron, pointing right while closed and down while open.
class Chevron : public QWidget, public NVAccessibleSource {
public:
    // Starts at its resting angle, 90 degrees when open and 0 when closed, so the first display
    // does not animate.
    explicit Chevron(bool open, QWidget* parent) : QWidget(parent), m_turn(open ? 90 : 0)
    {
        NVAccessible::install();
        setObjectName(QStringLiteral("nv.wallet.detailsChevron"));
        setFixedSize(int(kChevron) + 2, int(kChevron) + 2);
        connect(&m_run, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_turn = v.toReal();
            update();
        });
    }
    void turnTo(qreal turn, const Animation& animation)
    {
        // Stopped first, so that a turn still running cannot overwrite the angle set below.
        m_run.stop();
        if (animation.msecs() <= 0) {
            m_turn = turn;
            update();
            return;
        }
        animation.applyTo(m_run);
        // Starts from the angle now shown, not from the resting one: closing while an opening turn
        // has reached 60 degrees runs from 60 to 0 without a jump.
        m_run.setStartValue(m_turn);
        m_run.setEndValue(turn);
        m_run.start();
    }
    qreal turn() const { return m_turn; }
    QAccessible::Role accessibleRole() const override { return QAccessible::Graphic; }
    // Kept out of the accessibility tree's visible items; the header's accessible name already
    // says whether the details can be shown or hidden.
    void addAccessibleState(QAccessible::State& state) const override { state.invisible = true; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        // Moving the origin to the centre before rotating makes the symbol turn in place. Its
        // rectangle is therefore centred on zero, from -6 to 6.
        p.translate(centre);
        p.rotate(m_turn);
        NVSymbols::paint(p, QStringLiteral("chevron.right"), QRectF(-kChevron / 2, -kChevron / 2, kChevron, kChevron),
                         env.resolve(env.quobiColors.accentInk), NVSymbols::Weight::bold);
    }

private:
    qreal m_turn;
    QVariantAnimation m_run;
};

} // namespace

WalletDetails::WalletDetails(bool open, std::function<void()> toggle, std::function<void()> onRefunds,
                             std::function<void()> onPayments, QWidget* parent)
    : QWidget(parent), m_open(open)
{
    auto* column = nvVStack(8, {}, this);
    // Made without a parent and then handed to the tap button, which shows it as its face.
    auto* face = new QWidget;
    auto* row = nvHStack(6, {}, face);
    m_chevron = new Chevron(open, face);
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    m_title = new QuobiText(QString(), T::label, &QuobiColors::accentInk, face);
    m_title->setWraps(false);
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addStretch(1);
    face->setMinimumHeight(int(kDetailsMinTap));
    m_header = new QuobiTapButton(face, 8, this);
    m_header->setObjectName(QStringLiteral("nv.wallet.details"));
    m_header->setCheckable(false);
    // The toggle is called without a check, so the owner must supply one.
    connect(m_header, &QAbstractButton::clicked, this, [toggle = std::move(toggle)] { toggle(); });
    column->addWidget(m_header);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("nv.wallet.detailsBody"));
    auto* fine = nvVStack(8, {}, m_body);
    m_tax = new QuobiText(QString(), T::small, &QuobiColors::ink2, m_body);
    m_tax->setObjectName(QStringLiteral("nv.wallet.detailsTax"));
    fine->addWidget(m_tax);
    m_spendable = new QuobiText(QString(), T::small, &QuobiColors::ink2, m_body);
    fine->addWidget(m_spendable);
    m_intro = new QuobiText(QString(), T::small, &QuobiColors::ink2, m_body);
    fine->addWidget(m_intro);
    auto* links = new QWidget(m_body);
    auto* flow = new NVFlowLayout(16, 6, links);
    m_policy = link(new QuobiLink(QString(), NVMakerPage::url(QStringLiteral("/norvale/legal/refunds")), links),
                    "nv.wallet.link.refundPolicy");
    m_account = link(new QuobiLink(QString(), NVMakerPage::accountPage(QStringLiteral("/wallet")), links),
                     "nv.wallet.link.account");
    m_refunds = link(new QuobiLink(QString(), std::move(onRefunds), {}, links), "nv.wallet.link.refunds");
    m_payments = link(new QuobiLink(QString(), std::move(onPayments), {}, links), "nv.wallet.link.payments");
    for (QuobiLink* l : {m_policy, m_account, m_refunds, m_payments})
        flow->addWidget(l);
    fine->addWidget(links);
    column->addWidget(m_body);
    m_body->setVisible(open);
    retitle();
    // Empty lines hide both the tax and the spendable text until the owner supplies real ones.
    setLines({});
}

void WalletDetails::retitle()
{
    const QString title = nv::tr(QString::fromLatin1(m_open ? "wallet3.detailsHide" : "wallet3.details"));
    if (m_title->text() != title)
        m_title->setText(title);
    m_header->setAccessibleName(title);
    // Skips texts that have not changed, so calling this again does not set the same words twice.
    const auto set = [](QuobiText* t, const QString& text) {
        if (t->text() != text)
            t->setText(text);
    };
    set(m_intro, nv::tr(QStringLiteral("wallet.refundIntro")));
    m_policy->setText(nv::tr(QStringLiteral("wallet.refund")));
    m_account->setText(nv::tr(QStringLiteral("wallet.refundsTitle")));
    m_refunds->setText(nv::tr(QStringLiteral("mac.refund.title")));
    m_payments->setText(nv::tr(QStringLiteral("mac.pay.title")));
}

void WalletDetails::setLines(const Lines& lines)
{
    m_lines = lines;
    // The cards carry the tax line when prices come before tax; an empty one says nothing.
    const bool tax = !lines.plusTax && !lines.taxLine.isEmpty();
    // The text is replaced just when there is a line to show. A hidden label keeps its old words,
    // which are not seen because visibility is set separately below.
    if (tax && m_tax->text() != lines.taxLine)
        m_tax->setText(lines.taxLine);
    m_tax->setVisible(tax);
    if (lines.spendableOn && m_spendable->text() != *lines.spendableOn)
        m_spendable->setText(*lines.spendableOn);
    m_spendable->setVisible(lines.spendableOn.has_value());
}

void WalletDetails::setOpen(bool open, const Animation& animation)
{
    if (open == m_open)
        return;
    // Must be set before retitle(), which picks the "hide" or "show" wording from it.
    m_open = open;
    retitle();
    // The cast holds because the constructor puts nothing but a Chevron in m_chevron.
    static_cast<Chevron*>(m_chevron)->turnTo(open ? 90 : 0, animation);
    if (open) {
        NVFade::in(m_body, animation);
        return;
    }
    // The fine print fades, then gives its room back.
    if (animation.msecs() <= 0) {
        // Without a duration there is no fade to wait for, so the body is hidden straight away.
        m_body->hide();
        return;
    }
    NVFade::out(m_body, animation);
}

qreal WalletDetails::chevronTurn() const
{
    // Gives the angle at this moment, which lies between 0 and 90 while a turn is running.
    return static_cast<const Chevron*>(m_chevron)->turn();
}

} // namespace nv
