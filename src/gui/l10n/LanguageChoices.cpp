/*
 * Builds the whole list anew whenever the language store reports a change, because its words and
 * the marked row both depend on the language. A click hands the row's code to the desk and marks
 * nothing itself; the mark comes from the stored pick at the next build. The desk's own signal
 * refreshes the status line alone, which is also spoken when it is not empty.
 */
#include "gui/l10n/LanguageChoices.h"

#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/settingsdesks/LanguageDesk.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/l10n/LanguageRow.h"
#include "gui/mascot/QuobiSoundPlayer.h"

#include <QApplication>
#include <QTimer>

namespace nv {

namespace {

QString text(const QString& key, const QuobiStrings::Args& args = {})
{
    return QuobiLocale::text(key, args, QuobiLocale::current());
}

NVTextStyle small()
{
    NVTextStyle style = NV::Typography::callout;
    style.size = LanguageChoices::kSmallText;
    return style;
}

} // namespace

LanguageDesk::Backend LanguageChoices::deskBackend()
{
    LanguageDesk::Backend backend = LanguageDesk::liveBackend();
    // Replaces the effect alone; the other parts of the live backend stay as they are.
    backend.effect = [] { QuobiSoundPlayer::shared().play(QuobiSfx::pop, QuobiSoundPlace::page); };
    return backend;
}

QString LanguageChoices::automaticLine(const QString& language)
{
    const QString code = QuobiLocale::automatic();
    const auto entry = QuobiLanguages::language(code);
    const QString key = QuobiLocale::automaticFromCountry() ? QStringLiteral("lang.autoCountry.mac")
                                                            : QStringLiteral("lang.autoText.mac");
    // The sentence is in the language asked for, but the language it names appears under its own
    // native name, or as the bare code when there is no entry for it.
    return QuobiLocale::text(key, {QuobiStrings::Arg::text(entry ? entry->native : code)}, language);
}

LanguageChoices::LanguageChoices(GuardState* state, LanguageDesk& desk, QWidget* parent)
    : QWidget(parent), m_state(state), m_desk(desk)
{
    setObjectName(QStringLiteral("nv.settings.languages"));
    nvVStack(kSpacing, {}, this);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    build();
    // A rebuild deletes the row whose clicked signal may still be running, so it waits for the
    // event loop. With this list as the timer's context, the call is dropped if the list is
    // destroyed first.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] {
        // After the choice's own click has finished with its row.
        QTimer::singleShot(0, this, &LanguageChoices::build);
    });
    // The text must be set before it is read for the announcement; the idle state leaves it empty
    // and nothing is spoken.
    connect(&m_desk, &LanguageDesk::changed, this, [this] {
        showStatus();
        if (!m_status->text().isEmpty())
            NVAnnounce::polite(m_status->text());
    });
}

QList<LanguageRow*> LanguageChoices::rows() const
{
    return m_card ? m_card->findChildren<LanguageRow*>() : QList<LanguageRow*>();
}

void LanguageChoices::build()
{
    // Keyboard focus stays on the same row across the rebuild.
    const QWidget* focus = QApplication::focusWidget();
    // Keeps the name and not the pointer, since the focused row is deleted below. Row names are
    // made from the language code, so the new row for the same language can be found by it.
    const QString focused = focus && isAncestorOf(focus) ? focus->objectName() : QString();
    auto* column = static_cast<QVBoxLayout*>(layout());
    // takeAt() gives up the item without deleting its widget, so both are deleted here. Until they
    // are assigned again below, m_card, m_status and m_betaNote must not be used.
    while (QLayoutItem* item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    setAccessibleName(text(QStringLiteral("lang.title")));

    auto* card = new NVCard(NVCardStyle::plain, 0, kRadius, false, this);
    card->content()->setContentsMargins(int(kPadH), 0, int(kPadH), 0);
    card->content()->setSpacing(0);
    const std::optional<QString> picked = QuobiLocale::picked();
    // The code is captured by value because clicks come after build() has returned; an empty one
    // stands for Automatic.
    const auto add = [&](const LanguageRow::Spec& spec, const QString& id, std::optional<QString> code) {
        auto* row = new LanguageRow(spec, card);
        row->setObjectName(QStringLiteral("nv.lang.") + id);
        connect(row, &QAbstractButton::clicked, this, [this, code] { m_desk.choose(code, m_state); });
        card->content()->addWidget(row);
    };
    add({text(QStringLiteral("lang.auto")), automaticLine(QuobiLocale::current()), std::nullopt, !picked, false,
         std::nullopt},
        QStringLiteral("auto"), std::nullopt);
    const QList<QuobiLanguages::Language> beta = QuobiLanguages::beta();
    for (const auto& list : {QuobiLanguages::ready(), beta}) {
        for (const QuobiLanguages::Language& l : list) {
            card->content()->addWidget(new NVHairline(Qt::Horizontal, card));
            // An empty pick equals no code, so while Automatic is marked no language is.
            add({l.native, l.name, l.code, picked == l.code, QuobiLanguages::isBeta(l.code), std::nullopt}, l.code,
                l.code);
        }
    }
    column->addWidget(card);
    m_card = card;

    m_status = new NVRunsText(QString(), this);
    m_status->setObjectName(QStringLiteral("nv.lang.status"));
    nvType(m_status, small());
    m_status->setColor(&NVPalette::text2);
    column->addWidget(m_status);
    // The new label starts empty while the desk may be in the middle of saving, so its state is
    // shown again, without an announcement.
    showStatus();

    // The old note is already deleted; the pointer stays null when there are no beta languages.
    m_betaNote = nullptr;
    if (!beta.isEmpty()) {
        auto* note = new NVRunsText(text(QStringLiteral("lang.betaNote")), this);
        nvType(note, small());
        note->setColor(&NVPalette::text3);
        column->addWidget(note);
        m_betaNote = note;
    }
    if (!focused.isEmpty())
        if (auto* row = m_card->findChild<LanguageRow*>(focused))
            row->setFocus(Qt::OtherFocusReason);
}

// Turns the desk's state into one line. Idle gives an empty line, and the label is then hidden so
// that the column keeps no room for it.
void LanguageChoices::showStatus()
{
    QString line;
    switch (m_desk.saving()) {
    case LanguageDesk::Saving::idle: break;
    case LanguageDesk::Saving::saving: line = text(QStringLiteral("lang.loading")); break;
    case LanguageDesk::Saving::saved: line = text(QStringLiteral("common.saved_to_account")); break;
    case LanguageDesk::Saving::failed: line = text(QStringLiteral("lang.accountFail")); break;
    }
    m_status->setText(line);
    m_status->setHidden(line.isEmpty());
    m_status->setAccessibleName(line);
}

} // namespace nv
