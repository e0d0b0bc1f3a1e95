/*
 * Shows the diagnostics part of the settings: a sharing switch, a fold-out list of engine facts
 * and a button that sends or copies a report. The three controls are made once and live as long as
 * the section, while the rows around them are rebuilt. User actions go to the desk with a fresh
 * snapshot of the guard state; changes in the desk or the state come back through redraw(). That
 * method updates the controls in place, then compares a key of what the rows would show with the
 * last one drawn, and rebuilds on a difference.
 */
#include "gui/diagnostics/DiagnosticsSection.h"

#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/accountdesks/GuardSnapshot.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"

#include <QGridLayout>
#include <QLabel>

namespace nv {

namespace {

// The engine's own words, kept to one readable line.
constexpr qsizetype kMaxEngineWord = 80;

QString engineWord(const QString& text)
{
    // Line breaks and runs of spaces become single spaces first. A text of 80 characters is kept
    // whole; one of 81 becomes its first 79 plus the ellipsis, so the result never exceeds 80.
    const QString s = text.simplified();
    return s.size() > kMaxEngineWord ? s.left(kMaxEngineWord - 1) + QChar(0x2026) : s;
}

QString yesNo(bool value)
{
    return nv::tr(value ? QStringLiteral("mac.diag.yes") : QStringLiteral("mac.diag.no"));
}

} // namespace

DiagnosticsSection::DiagnosticsSection(GuardState& state, DiagnosticsDesk& diagnostics, bool factsOpen, QWidget* parent)
    : QWidget(parent), m_state(state), m_desk(diagnostics), m_factsOpen(factsOpen)
{
    setObjectName(QStringLiteral("nv.set.diagnostics"));
    nvVStack(0, {}, this);
    m_share = new NVRowSwitch(nv::tr(QStringLiteral("mac.diag.shareMore")), diagnostics.shareMore(), this);
    m_share->setObjectName(QStringLiteral("nv.diag.shareMore"));
    connect(m_share, &QAbstractButton::toggled, this, [this](bool on) {
        // A toggle that only matches what the desk already holds is not sent back to it.
        if (on != m_desk.shareMore())
            m_desk.set(on, GuardSnapshot::of(m_state));
    });
    m_factsButton = new NVButton(QString(), {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, this);
    m_factsButton->setObjectName(QStringLiteral("nv.diag.facts"));
    connect(m_factsButton, &QAbstractButton::clicked, this, [this] { setFactsOpen(!m_factsOpen); });
    m_send = new NVButton(QString(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false}, this);
    m_send->setObjectName(QStringLiteral("nv.diag.send"));
    connect(m_send, &QAbstractButton::clicked, this, [this] { m_desk.sendReport(GuardSnapshot::of(m_state)); });
    connect(&diagnostics, &DiagnosticsDesk::changed, this, &DiagnosticsSection::redraw);
    connect(&state, &GuardState::changed, this, &DiagnosticsSection::redraw);
    // Both buttons were made with empty labels, and this first pass gives them their texts and
    // builds the rows. The connections come before the load below, so a change it signals reaches
    // redraw().
    redraw();
    // The facts and the switch come fresh from the engine each time the page opens.
    diagnostics.load(GuardSnapshot::of(state));
}

void DiagnosticsSection::setFactsOpen(bool open)
{
    if (m_factsOpen == open)
        return;
    m_factsOpen = open;
    redraw();
}

// Returns label and value pairs in display order, or an empty list while the desk has no status.
// Six facts are always present once there is one; the reason, the opt-in source and the time of
// the checks are added when set, so a full list has nine. Both the panel and the redraw key are
// built from this list.
QList<std::pair<QString, QString>> DiagnosticsSection::facts(const DiagnosticsDesk& desk, const GuardState& state)
{
    const std::optional<DiagnosticsStatus>& status = desk.status();
    if (!status)
        return {};
    const auto fact = [](const char* key, const QString& value) { return std::pair{nv::tr(QString::fromLatin1(key)), value}; };
    QList<std::pair<QString, QString>> out;
    out << fact("mac.diag.fact.engine",
                nv::tr(state.engineRunning() ? QStringLiteral("mac.diag.engineAnswering") : QStringLiteral("mac.diag.engineSilent"),
                       QString::number(state.engineVersion())));
    out << fact("mac.diag.fact.channel", engineWord(status->channel));
    out << fact("mac.diag.fact.enabled", yesNo(status->enabled));
    out << fact("mac.diag.fact.level", engineWord(status->level));
    if (status->why)
        out << fact("mac.diag.fact.why", engineWord(*status->why));
    out << fact("mac.diag.fact.optIn", yesNo(status->optIn));
    if (status->optInSource)
        out << fact("mac.diag.fact.source", engineWord(*status->optInSource));
    out << fact("mac.diag.fact.buffer", nv::tr(QStringLiteral("mac.diag.bytes"), QString::number(status->bufferBytes)));
    if (status->checksAt)
        out << fact("mac.diag.fact.checksAt", NVFormat::hhmm(*status->checksAt));
    return out;
}

QWidget* DiagnosticsSection::factsPanel(QWidget* parent) const
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("nv.diag.factsPanel"));
    const QList<std::pair<QString, QString>> lines = facts(m_desk, m_state);
    // With no status yet, the panel holds one explanatory line instead of an empty grid.
    if (lines.isEmpty()) {
        auto* column = nvVStack(0, QMarginsF(0, 4, 0, 12), panel);
        QLabel* none = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, panel);
        none->setText(nv::tr(QStringLiteral("mac.diag.factsNone")));
        column->addWidget(none);
        return panel;
    }
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 4, 0, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    QStringList spoken;
    for (int i = 0; i < lines.size(); ++i) {
        QLabel* label = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, false, panel);
        label->setText(lines[i].first);
        QLabel* value = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text, true, panel);
        value->setText(lines[i].second);
        grid->addWidget(label, i, 0, Qt::AlignTop);
        grid->addWidget(value, i, 1, Qt::AlignTop);
        spoken << lines[i].first + QStringLiteral(": ") + lines[i].second;
    }
    grid->setColumnStretch(1, 1);
    // Gives the whole grid one spoken name, with each row as "label: value" and ". " between rows.
    panel->setAccessibleName(spoken.join(QStringLiteral(". ")));
    return panel;
}

void DiagnosticsSection::redraw()
{
    // The controls move into the new rows below, which takes their focus away.
    const bool shareFocused = m_share->hasFocus();
    const bool factsFocused = m_factsButton->hasFocus();
    const GuardSnapshot snapshot = GuardSnapshot::of(m_state);
    const bool handles = DiagnosticsDesk::engineHandles(snapshot);
    // The switch is brought up to date before the key check, so its state need not be part of the
    // key: a change in sharing alone moves the switch without rebuilding the rows. The blocker
    // keeps the desk's own value from coming back through toggled as if the user had chosen it.
    if (m_share->isChecked() != m_desk.shareMore()) {
        const QSignalBlocker quiet(m_share);
        m_share->setChecked(m_desk.shareMore());
    }
    m_factsButton->setText(nv::tr(m_factsOpen ? QStringLiteral("mac.diag.factsHide") : QStringLiteral("mac.diag.factsShow")));
    m_factsButton->setAccessibleName(nv::tr(QStringLiteral("mac.diag.facts")) + QStringLiteral(", ") + m_factsButton->text());
    // Must be read before the button is disabled below, since a disabled widget loses its focus.
    // The flag outlives this call: pressing the focused button starts a send, the redraw during it
    // sets the flag and disables the button, and the redraw that enables it again gives the focus
    // back.
    m_refocusSend = m_refocusSend || m_send->hasFocus();
    m_send->setText(nv::tr(handles ? QStringLiteral("mac.diag.send") : QStringLiteral("mac.diag.copy")));
    m_send->setAccessibleName(nv::tr(QStringLiteral("mac.diag.report")) + QStringLiteral(", ") + m_send->text());
    m_send->setEnabled(!m_desk.sending());

    // The order decides which text wins: a send in progress, then the clipboard hint when the
    // engine does not handle reports, then the last report if it is not empty, and otherwise the
    // general description.
    QString reportLine;
    if (m_desk.sending())
        reportLine = nv::tr(QStringLiteral("mac.diag.sending"));
    else if (!handles)
        reportLine = nv::tr(QStringLiteral("mac.diag.reportClipboard"));
    else if (m_desk.lastReport() && !m_desk.lastReport()->isEmpty())
        reportLine = engineWord(*m_desk.lastReport());
    else
        reportLine = nv::tr(QStringLiteral("mac.diag.reportSub"));

    // A poll that changes none of the engine facts shown leaves the rows as they are.
    QStringList key{QString::number(m_factsOpen), QString::number(handles), reportLine, m_send->text(),
                    QString::number(m_send->isEnabled())};
    if (m_factsOpen)
        for (const auto& [label, value] : facts(m_desk, m_state))
            key << label << value;
    // The control character between the parts keeps their borders visible, so "ab" with "c" and
    // "a" with "bc" give different keys. Facts enter the key only while the panel is open; with it
    // closed, a changed fact causes no rebuild.
    const QString drawn = key.join(QChar(0x1F));
    if (drawn == m_drawnKey)
        return;
    m_drawnKey = drawn;

    // The section and its rows are new each time, but the switch and the two buttons handed to
    // them are the same objects, so their connections carry over.
    auto* section = new NVSettingsSection(nv::tr(QStringLiteral("mac.diag.title")), true, this);
    section->addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.diag.shareMore")), nv::tr(QStringLiteral("mac.diag.shareMoreSub")),
                                      true, QStringLiteral("stethoscope"), m_share, section));
    section->addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.diag.facts")), nv::tr(QStringLiteral("mac.diag.factsSub")),
                                      !m_factsOpen, std::nullopt, m_factsButton, section));
    if (m_factsOpen)
        section->addRow(factsPanel(section));
    auto* report = new NVSettingsRow(nv::tr(QStringLiteral("mac.diag.report")), reportLine, false, std::nullopt, m_send, section);
    report->setObjectName(QStringLiteral("nv.diag.reportRow"));
    section->addRow(report);

    // The focus is restored after this, once the controls sit in the rows now on show.
    m_section.show(section);
    if (shareFocused)
        m_share->setFocus(Qt::OtherFocusReason);
    if (factsFocused)
        m_factsButton->setFocus(Qt::OtherFocusReason);
    // A disabled button cannot take the focus, so while a report is being sent the flag is kept
    // for a later redraw.
    if (m_refocusSend && m_send->isEnabled()) {
        m_refocusSend = false;
        m_send->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace nv
