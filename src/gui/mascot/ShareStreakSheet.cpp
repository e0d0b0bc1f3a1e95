/*
 * Builds a sheet around one picture of the streak, drawn once in the constructor and then used for
 * the preview, the clipboard and the file. The copy and save buttons lead to copyPicture and
 * savePicture, which report through say() in a note under the buttons. Where to save comes from a
 * function the caller may replace; by default it opens the platform's dialog.
 */
#include "gui/mascot/ShareStreakSheet.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVRunsText.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/StreakShareCard.h"
#include "platform/Clipboard.h"
#include "platform/PictureSaveDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace nv {

namespace {

QString sayKey(const char* key)
{
    return QuobiVoice::say({QLatin1String(key), {}});
}

QString askWithDialog(QWidget* parent, const QString& suggested)
{
    // A dialog without an answer becomes an empty path, which savePicture takes as giving up.
    return platform::PictureSaveDialog::ask(parent, sayKey("share.save"), suggested).value_or(QString());
}

} // namespace

ShareStreakSheet::ShareStreakSheet(int days, std::function<void()> close, QWidget* parent, AskPath askPath)
    : SceneSheet({QStringLiteral("share.title"), {}}, QStringLiteral("nv.share"), std::move(close), parent),
      m_days(days), m_image(StreakShareCard::image(days)), m_askPath(askPath ? std::move(askPath) : askWithDialog)
{
    // The preview is the picture itself, so what is seen is what is shared.
    auto* preview = new QLabel(pageWidget());
    preview->setObjectName(QStringLiteral("nv.share.preview"));
    preview->setFixedSize(StreakShareCard::kWidth, StreakShareCard::kHeight);
    if (!m_image.isNull())
        preview->setPixmap(QPixmap::fromImage(m_image));
    preview->setAccessibleName(QuobiVoice::say(StreakShareCard::words(days)));
    page()->addWidget(preview, 0, Qt::AlignHCenter);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* cancel = new SceneButton(sayKey("common.cancel"), SceneButton::Kind::secondary, true, pageWidget());
    cancel->setObjectName(QStringLiteral("nv.share.cancel"));
    connect(cancel, &QAbstractButton::clicked, this, &ShareStreakSheet::reject);
    row->addWidget(cancel, 1);
    // Without a picture there is nothing to copy or save, so both buttons are left out and m_save
    // and m_copy stay null; users of copyButton() and saveButton() must allow for that.
    if (!m_image.isNull()) {
        m_save = new SceneButton(sayKey("share.save"), SceneButton::Kind::secondary, true, pageWidget());
        m_save->setObjectName(QStringLiteral("nv.share.save"));
        connect(m_save, &QAbstractButton::clicked, this, &ShareStreakSheet::savePicture);
        row->addWidget(m_save, 1);
        m_copy = new SceneButton(sayKey("share.copy"), SceneButton::Kind::primary, true, pageWidget());
        m_copy->setObjectName(QStringLiteral("nv.share.go"));
        connect(m_copy, &QAbstractButton::clicked, this, &ShareStreakSheet::copyPicture);
        row->addWidget(m_copy, 1);
    }
    page()->addLayout(row);
    m_note = new NVRunsText(QString(), pageWidget());
    m_note->setObjectName(QStringLiteral("nv.share.note"));
    m_note->setQuobiStyle(QuobiTokens::Typography::small);
    m_note->setCentered(true);
    // Hidden until say() first has something to report.
    m_note->hide();
    page()->addWidget(m_note);
    resize(kIdealWidth, 640);
}

QString ShareStreakSheet::note() const
{
    // isVisible() is false while the sheet itself is off screen, so the text is checked as well
    // and a result from then is still returned.
    return m_note->isVisible() || !m_note->text().isEmpty() ? m_note->text() : QString();
}

void ShareStreakSheet::say(const QString& key)
{
    m_note->setText(QuobiVoice::say({key, {}}));
    // Read back from the label after setText, so a screen reader gets the same words as the eye;
    // the order matters.
    m_note->setAccessibleName(m_note->text());
    m_note->show();
}

void ShareStreakSheet::copyPicture()
{
    // The method is public and can be called even when the sheet has no copy button.
    if (m_image.isNull())
        return;
    platform::Clipboard::shared().setImage(m_image);
    say(QStringLiteral("share.copied"));
}

void ShareStreakSheet::savePicture()
{
    if (m_image.isNull())
        return;
    // A negative count is named as zero: -3 suggests "norvale-streak-0.png".
    const QString suggested = QStringLiteral("norvale-streak-%1.png").arg(std::max(m_days, 0));
    QString path = m_askPath(this, suggested);
    // Giving up keeps the note as it was, so an earlier result stays readable.
    if (path.isEmpty())
        return;
    // "card" becomes "card.png" and "card.PNG" is kept, while "card.jpg" becomes "card.jpg.png",
    // because the content is PNG whatever name was typed.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    // The format is named outright, and the result of the write picks the words, so a full disk or
    // a folder without write access ends in the failure note.
    say(m_image.save(path, "PNG") ? QStringLiteral("share.saved") : QStringLiteral("share.saveFailed"));
}

} // namespace nv
