/*
 * Shows how many of the two kinds of free minutes are left, as a figure at the end of each row.
 * Static functions turn plain values into the texts and need no widget; follow() feeds them from
 * the guard state at construction and on each change. The section only displays: it opens nothing
 * and writes nothing back.
 */
#include "gui/settings/DoorsSection.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nv {

namespace {
// Works on a copy of the shared figure style, so the size of 14 stays local to these two labels.
QLabel* figureLabel()
{
    NVTextStyle style = NV::Typography::figure;
    style.size = 14;
    return NVDisplayText::productLabel(style, NVRoleKey::text, false);
}
} // namespace

// Counts three fixed keys; a missing one counts as unavailable and other keys are ignored. With yt
// true, ig false and vert absent the result is 1.
int DoorsSection::nowDoors(const QMap<QString, bool>& available)
{
    int n = 0;
    for (const char* key : {"yt", "ig", "vert"})
        n += available.value(QLatin1String(key), false) ? 1 : 0;
    return n;
}

QString DoorsSection::nowText(const QMap<QString, bool>& available)
{
    // The 3 is part of the wording and matches the number of keys in nowDoors(), so the two must
    // change together.
    return trEn(QStringLiteral("mac.set.doorCount"), QStringLiteral("%1$@ of 3 today"), QString::number(nowDoors(available)));
}

// In the English wording, 2 passes left reads "2 of 3", and a next free time on a Tuesday adds
// "next back" with the short weekday. Without that time the addition is left out.
QString DoorsSection::passText(int passesLeft, const std::optional<QDateTime>& nextFreeAt)
{
    QString text = trEn(QStringLiteral("mac.set.passCount"), QStringLiteral("%1$@ of %2$@"), QString::number(passesLeft),
                        QString::number(3));
    if (nextFreeAt)
        text += trEn(QStringLiteral("mac.set.nextBack"), QStringLiteral(" · next back %1$@"), NVFormat::weekdayShort(*nextFreeAt));
    return text;
}

DoorsSection::DoorsSection(GuardState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("nv.settings.section.doors"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new NVSettingsSection(
        QuobiLocale::trEn(QStringLiteral("settings.doors.mac"), QStringLiteral("Free minutes · this week")), true, this);
    column->addWidget(section);
    m_now = figureLabel();
    m_now->setObjectName(QStringLiteral("nv.set.doorCount"));
    m_pass = figureLabel();
    m_pass->setObjectName(QStringLiteral("nv.set.passCount"));
    section->addRow(new NVSettingsRow(
        trEn(QStringLiteral("mac.set.door3"), QStringLiteral("3 free minutes now")),
        trEn(QStringLiteral("mac.set.door3Sub"),
             QStringLiteral("Once a day for each of YouTube, Instagram, and Shorts and Reels. Opens at once.")),
        true, QStringLiteral("door.left.hand.open"), m_now));
    section->addRow(new NVSettingsRow(
        trEn(QStringLiteral("mac.set.door2"), QStringLiteral("2 free minutes after a short wait")),
        trEn(QStringLiteral("mac.set.door2Sub"), QStringLiteral("3 in any 7 days · a random 3–5 minute wait first")), false,
        QStringLiteral("clock"), m_pass));
    connect(&state, &GuardState::changed, this, &DoorsSection::follow);
    // The labels are created empty, so this first call gives them their texts.
    follow();
}

void DoorsSection::follow()
{
    m_now->setText(nowText(m_state.emergencyAvailable()));
    m_pass->setText(passText(m_state.passesLeft(), m_state.nextPassFreeAt()));
}

} // namespace nv
