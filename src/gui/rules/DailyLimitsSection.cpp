/*
 * Draws the daily limit rows and builds them anew on each change signal from the guard state or
 * the desk. `rebuild` asks the desk whether the limits go together and makes one shared row or one
 * per app; `row` adds the minute strip, then the buttons for a pick or the waiting raise, then the
 * status line. Clicks go to the desk, which holds the pick, the busy flag and the status texts, so
 * these outlive the widgets. Nothing here edits a limit directly; the redraw comes back through a
 * signal.
 */
#include "gui/rules/DailyLimitsSection.h"

#include "core/engine/EFDay.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/rules/DailyLimitsDesk.h"
#include "core/setup/NVLimitsCopy.h"
#include "gui/design/NV.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVShapes.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/QuobiWait.h"
#include "gui/rules/LimitsMinuteButton.h"
#include "gui/rules/RulesText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace nv {

namespace {

// Stands beside the app keys as the key of the one shared row, and is also the key under which the
// desk holds that row's pick.
const QString kBoth = QStringLiteral("both");

using RulesText::label;

// The strip's rounded plate in the palette's raised colour.
class Plate : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(NVShapes::continuousRect(rect(), 14), NVViewEnv::of(this)[NVRoleKey::raised]);
    }
};

} // namespace

DailyLimitsSection::DailyLimitsSection(GuardState& state, DailyLimitsDesk& desk, std::optional<QDateTime> now,
                                       QWidget* parent)
    : QWidget(parent)
    , m_state(&state)
    , m_desk(desk)
    , m_now(std::move(now))
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    // Both signals lead to the same full rebuild. The first one is called by hand below, since no
    // signal has come yet.
    connect(&state, &GuardState::changed, this, &DailyLimitsSection::rebuild);
    connect(&desk, &DailyLimitsDesk::changed, this, &DailyLimitsSection::rebuild);
    rebuild();
}

// The minute strip and the button that drops a waiting raise need an installed engine with a
// version above 40: 41 passes, 40 does not. It reads m_state without a test, so the caller must
// have made one.
bool DailyLimitsSection::engineReady() const
{
    return m_state->installed() && m_state->engineVersion() > 40;
}

void DailyLimitsSection::rebuild()
{
    // m_state is a QPointer and turns null once the state object is destroyed; the building steps
    // below read it without asking again.
    if (!m_state)
        return;
    // The keys stay on the control they were on, or on the one now in its place.
    const NVFocusKeeper keeper(this);
    // The old section is hidden and taken out at once, so old and new do not show together, but it
    // is deleted later. A rebuild can start inside the click of a button in this very section, and
    // deleting the sender during its own signal would leave Qt working on a dead object.
    if (m_section) {
        m_section->hide();
        m_column->removeWidget(m_section);
        m_section->deleteLater();
    }
    const bool together = m_desk.together(m_state->limits());
    m_section = new NVSettingsSection(trEn(QStringLiteral("nav.daily_limits"), QStringLiteral("Daily limits")), true, this);
    m_column->addWidget(m_section);

    auto* explanation = new QWidget;
    auto* lines = new QVBoxLayout(explanation);
    lines->setContentsMargins(0, 12, 0, 12);
    lines->setSpacing(4);
    lines->addWidget(label(NV::Typography::callout, NVRoleKey::text2,
                          together ? nv::tr(QStringLiteral("limits2.bothLine"))
                                   : QStringLiteral("YouTube and Instagram each have their own limit, for all your devices together.")));
    lines->addWidget(label(sized(NV::Typography::callout, 12), NVRoleKey::text3,
                          QStringLiteral("Lowering applies at once on every device. Raising waits a random 3 to 4 days.")));
    m_section->addRow(explanation);
    m_section->addRow(new NVHairline);

    // The keys decide how many rows follow. The last row is told that it is last, so that it draws
    // no line under itself.
    m_rowKeys = together ? QStringList{kBoth} : LimitSet::apps;
    for (qsizetype i = 0; i < m_rowKeys.size(); ++i)
        m_section->addRow(row(m_rowKeys[i], i == m_rowKeys.size() - 1));

    if (!engineReady()) {
        QLabel* update = label(NV::Typography::callout, NVRoleKey::text2, nv::tr(QStringLiteral("limits2.updateEngine")));
        update->setContentsMargins(0, 0, 0, 12);
        m_section->addRow(update);
    }
    if (m_desk.busy()) {
        QuobiWait::Options options;
        options.compact = true;
        auto* wait = new QuobiWait(nv::tr(QStringLiteral("wait.mac.save")), options);
        wait->setObjectName(QStringLiteral("nv.limits.saving"));
        wait->setContentsMargins(0, 8, 0, 8);
        m_section->addRow(wait);
    }
}

// Builds the row for an app key or for kBoth. `current` is the limit in force and `chosen` a pick
// not yet applied; both are read from the state and the desk, so a rebuild in the middle of
// choosing loses nothing.
QWidget* DailyLimitsSection::row(const QString& key, bool last)
{
    const bool both = key == kBoth;
    const LimitSet& limits = m_state->limits();
    const LimitSet::App& app = DailyLimitsDesk::app(limits, key);
    const qint64 current = DailyLimitsDesk::minutes(app.daily);
    const std::optional<qint64> chosen =
        m_desk.choice().contains(key) ? std::optional<qint64>(m_desk.choice().value(key)) : std::nullopt;
    const QString name = NVLimitsCopy::siteName(key);

    auto* row = new QWidget;
    if (both)
        row->setObjectName(QStringLiteral("nv.limits.both"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(12);

    // The words and the minute strip.
    auto* line = new QWidget(row);
    auto* layout = new NVRowLayout({160, 16, 8}, line);
    auto* words = new QWidget(line);
    auto* wordsColumn = new QVBoxLayout(words);
    wordsColumn->setContentsMargins(0, 0, 0, 0);
    wordsColumn->setSpacing(2);
    const NVTextStyle titleStyle = RulesText::medium(NV::Typography::bodyDesktop);
    const QString title = both ? nv::tr(QStringLiteral("limits2.choose")) : name;
    const QString value = both ? nv::tr(QStringLiteral("limits2.eachValue"), current)
                               : QString::number(current) + QStringLiteral(" min a day");
    wordsColumn->addWidget(label(titleStyle, NVRoleKey::text, title, words));
    wordsColumn->addWidget(label(sized(NV::Typography::callout, 12), NVRoleKey::text3, value, words));
    words->setAccessibleName(title + QStringLiteral(", ") + value);
    layout->addWidget(words);
    layout->addWidget(choices(key, current, chosen));
    column->addWidget(line);

    const bool ready = engineReady();
    const QString keepText = both ? nv::tr(QStringLiteral("limits2.keep"), current) : QStringLiteral("Keep %1 min").arg(current);
    // With a current limit of 30, a pick of 20 gives a primary button that lowers, a pick of 45 a
    // secondary one that raises, and a pick of 30 no buttons, as there is nothing to apply.
    if (chosen && *chosen != current) {
        auto* buttons = new QWidget(row);
        auto* columns = new NVEqualColumns(2, 380, 12, 1, buttons);
        auto* keep = new NVButton(keepText, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true});
        keep->setObjectName(key + QStringLiteral(".keepPick"));
        connect(keep, &QAbstractButton::clicked, this, [this, key] { m_desk.dropChoice(key); });
        const bool lower = *chosen < current;
        QString applyText;
        if (both)
            applyText = nv::tr(lower ? QStringLiteral("limits2.lowerBoth") : QStringLiteral("limits2.raiseBoth"), *chosen);
        else
            applyText = lower ? NVLimitsCopy::lower(key, *chosen) : NVLimitsCopy::raise(key, *chosen);
        auto* apply = new NVButton(applyText, {lower ? NVButtonStyle::Kind::primary : NVButtonStyle::Kind::secondary,
                                               NVButtonStyle::Size::regular, true});
        apply->setObjectName(key + QStringLiteral(".apply"));
        apply->setEnabled(!m_desk.busy());
        // The key is captured by value because the lambda outlives this call, and m_state is
        // tested again because it may be gone by the time of the click.
        connect(apply, &QAbstractButton::clicked, this, [this, key, both] {
            if (!m_state)
                return;
            if (both)
                m_desk.applyBoth(*m_state);
            else
                m_desk.apply(key, *m_state);
        });
        columns->addWidget(keep);
        columns->addWidget(apply);
        column->addWidget(buttons);
    }
    // A pick hides the waiting raise, so the row never shows both of its keep buttons. For a
    // single app, waitingLine reads pendingDaily without testing it and relies on this condition.
    const bool waitingShown = app.pendingDaily && !chosen;
    if (waitingShown) {
        auto* waitRow = new QWidget(row);
        auto* waitLayout = new NVRowLayout({220, 12, 8}, waitRow);
        waitLayout->addWidget(waitingLine(key));
        auto* keep = new NVButton(keepText, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false});
        keep->setObjectName(key + QStringLiteral(".keepRaise"));
        // The keep button of a pick only drops that pick and stays enabled; this one acts on the
        // state, so it needs an idle desk and a ready engine.
        keep->setEnabled(!m_desk.busy() && ready);
        connect(keep, &QAbstractButton::clicked, this, [this, key, both] {
            if (!m_state)
                return;
            if (both)
                m_desk.keepBothRaise(*m_state);
            else
                m_desk.keepRaise(key, *m_state);
        });
        waitLayout->addWidget(keep);
        column->addWidget(waitRow);
    }
    // A raise that waits is told once, by its waiting line.
    if (m_desk.status().contains(key) && !(waitingShown && m_desk.statusTellsWaitingRaise(key)))
        column->addWidget(label(NV::Typography::callout, NVRoleKey::text2, m_desk.status().value(key), row));
    // The dividing line is wrapped together with its row, so the caller still gets one widget to
    // add. The shared row and the last row are returned bare.
    if (!both && !last) {
        auto* wrap = new QWidget;
        auto* stack = new QVBoxLayout(wrap);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        stack->addWidget(row);
        stack->addWidget(new NVHairline);
        return wrap;
    }
    return row;
}

// For an app key, that app must have a pendingDaily. For kBoth, each app with a waiting raise gets
// a line of its own that starts with its name, and an app without one is passed over, so the lines
// may differ in minutes and day.
QWidget* DailyLimitsSection::waitingLine(const QString& key)
{
    const QDateTime now = m_now.value_or(QDateTime::currentDateTimeUtc());
    const LimitSet& limits = m_state->limits();
    const auto lineFor = [&](const QString& site, bool named) -> QWidget* {
        const LimitSet::App& app = DailyLimitsDesk::app(limits, site);
        // Stays empty when the raise carries no pendingAt; the words are then asked for without a
        // day.
        std::optional<QString> day;
        if (app.pendingAt)
            day = EFDay::dayOnly(*app.pendingAt, now);
        QString words = NVLimitsCopy::waiting(DailyLimitsDesk::minutes(*app.pendingDaily), day,
                                              DailyLimitsDesk::minutes(app.daily));
        if (named)
            words = NVLimitsCopy::siteName(site) + QStringLiteral(": ") + words;
        auto* line = new QWidget;
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        h->addWidget(new NVStateGlyph(NVStateGlyphKind::pending, 12, line), 0, Qt::AlignTop);
        h->addWidget(label(NV::Typography::callout, NVRoleKey::text, words, line), 1);
        line->setAccessibleName(words);
        return line;
    };
    if (key != kBoth)
        return lineFor(key, false);
    auto* lines = new QWidget;
    auto* v = new QVBoxLayout(lines);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    for (const QString& site : LimitSet::apps)
        if (DailyLimitsDesk::app(limits, site).pendingDaily)
            v->addWidget(lineFor(site, true));
    return lines;
}

QWidget* DailyLimitsSection::choices(const QString& key, qint64 current, std::optional<qint64> chosen)
{
    const bool both = key == kBoth;
    auto* plate = new Plate;
    auto* strip = new QHBoxLayout(plate);
    strip->setContentsMargins(4, 4, 4, 4);
    strip->setSpacing(2);
    // The pick outranks the limit in force, so the strip marks it before it is applied. If the
    // value is not among Limits::choices, no button is marked.
    const qint64 selected = chosen.value_or(current);
    for (const int minutes : Limits::choices) {
        const QString spoken = both ? nv::tr(QStringLiteral("limits2.choiceSpokenBoth"), qint64(minutes))
                                    : NVLimitsCopy::choiceSpoken(key, minutes);
        auto* button = new LimitsMinuteButton(minutes, minutes == selected, spoken, plate);
        button->setObjectName(key + QStringLiteral(".min") + QString::number(minutes));
        // Hands the desk the limit in force along with the pick. That value is the one from this
        // build, and the rebuild on each change signal renews it.
        connect(button, &QAbstractButton::clicked, this,
                [this, key, minutes, current] { m_desk.choose(key, minutes, current); });
        strip->addWidget(button);
    }
    plate->setAccessibleName(both ? nv::tr(QStringLiteral("limits2.choose")) : NVLimitsCopy::siteName(key));
    // Disabling the plate disables the minute buttons inside it, so no new pick can be clicked
    // while the desk is busy.
    plate->setEnabled(engineReady() && !m_desk.busy());
    return plate;
}

} // namespace nv
