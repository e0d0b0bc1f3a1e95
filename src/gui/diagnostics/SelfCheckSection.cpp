/*
 * Turns the desk's last self-check results into a settings section, with one row per check and a
 * mark for its result, or a single placeholder row when there are no checks. The constructor sets
 * up the layout, subscribes to the desk and draws once; later the desk's changed signal leads to
 * the same redraw. A redraw builds a whole new section from what the desk holds at that moment and
 * hands it to m_section, which swaps out the old one, so no widget state carries over between
 * drawings.
 */
#include "gui/diagnostics/SelfCheckSection.h"

#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/base/Clock.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/selftest/NVSelfCheck.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/setup/NVSymbolMark.h"

#include <QLabel>

namespace nv {

namespace {

// The status chips' warning ink of the surface below, light or dark.
constexpr Color kWarning = Color::quobiDynamic(0x8A5B00, 1, 0xFFD45E, 1);

// Symbol and word both carry the result, so it does not rest on colour alone. The warning tint
// goes on the failed symbol; the word beside it keeps the normal text ink.
QWidget* resultMark(bool failed, QWidget* parent)
{
    auto* mark = new QWidget(parent);
    auto* row = nvHStack(4, {}, mark);
    auto* symbol = new NVSymbolMark(failed ? QStringLiteral("exclamationmark.triangle.fill")
                                           : QStringLiteral("checkmark.circle.fill"),
                                    14, failed ? NVRoleKey::text : NVRoleKey::text2, NVSymbols::Weight::regular, mark);
    if (failed)
        symbol->setTint(kWarning);
    row->addWidget(symbol, 0, Qt::AlignVCenter);
    QLabel* text = NVDisplayText::productLabel(NV::Typography::callout, failed ? NVRoleKey::text : NVRoleKey::text2,
                                               false, mark);
    text->setText(nv::tr(failed ? QStringLiteral("mac.selfcheck.fail") : QStringLiteral("mac.selfcheck.pass")));
    row->addWidget(text, 0, Qt::AlignVCenter);
    return mark;
}

} // namespace

SelfCheckSection::SelfCheckSection(GuardState&, DiagnosticsDesk& diagnostics, QWidget* parent)
    : QWidget(parent), m_desk(diagnostics)
{
    setObjectName(QStringLiteral("nv.set.selfCheck"));
    // The layout has to exist before the first redraw, because RedrawnPart::show adds the section
    // through this widget's layout().
    nvVStack(0, {}, this);
    connect(&diagnostics, &DiagnosticsDesk::changed, this, &SelfCheckSection::redraw);
    redraw();
}

void SelfCheckSection::redraw()
{
    auto* section = new NVSettingsSection(nv::tr(QStringLiteral("mac.selfcheck.title")), true, this);
    // An absent result is passed on as an empty list, so it takes the same path as a result with
    // no checks in it.
    const QList<NVSelfCheck> checks = NVSelfCheck::list(m_desk.lastChecks().value_or(QList<QJsonObject>{}));
    if (checks.isEmpty()) {
        section->addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.selfcheck.none")),
                                          nv::tr(QStringLiteral("mac.selfcheck.noneSub")), false,
                                          QStringLiteral("stethoscope"), nullptr, section));
    } else {
        if (const std::optional<QDateTime>& at = m_desk.lastReportAt()) {
            QLabel* when = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text3, true, section);
            when->setObjectName(QStringLiteral("nv.selfcheck.at"));
            // The time alone for a report of today, else its day too.
            when->setText(nv::tr(m_desk.lastChecksReported() ? QStringLiteral("mac.selfcheck.at") : QStringLiteral("mac.selfcheck.ranAt"),
                                 NVFormat::since(*at, Clock::now())));
            when->setContentsMargins(0, 8, 0, 4);
            section->addRow(when);
        }
        for (qsizetype i = 0; i < checks.size(); ++i) {
            const NVSelfCheck& check = checks[i];
            // The flag is true for each row but the last: three checks give true, true, false.
            auto* row = new NVSettingsRow(check.name, check.detail, i < checks.size() - 1, std::nullopt,
                                          resultMark(check.failed, section), section);
            row->setObjectName(check.failed ? QStringLiteral("nv.selfcheck.failed") : QStringLiteral("nv.selfcheck.passed"));
            // The engine's words are plain text; the row reads as one sentence.
            const QString result = nv::tr(check.failed ? QStringLiteral("mac.selfcheck.fail") : QStringLiteral("mac.selfcheck.pass"));
            // A check without detail ends after the result, so no stray separator is read out:
            // "name. result" against "name. result. detail".
            row->setAccessibleName(check.name + QStringLiteral(". ") + result
                                   + (check.detail ? QStringLiteral(". ") + *check.detail : QString()));
            section->addRow(row);
        }
    }
    // The swap comes last, when the new section is complete. The old section and its rows are
    // deleted at once, so a pointer to a row must not be kept across a desk change.
    m_section.show(section);
}

} // namespace nv
