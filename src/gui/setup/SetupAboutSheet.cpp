/*
 * Lays out a sheet in three parts: a head, a body where a sheet's own content sits above a shared
 * note, and a Cancel and Save pair at the foot. A derived sheet fills content() in its
 * constructor; Save then runs its store() and accepts, while Cancel rejects without storing.
 */
#include "gui/setup/SetupAboutSheet.h"

#include "core/install/DemoTestBuild.h"
#include "core/setup/NVSetupCopy.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/setup/NVSheetPair.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nv {

namespace {
constexpr qreal kArt = 64;
}

SetupAboutSheet::SetupAboutSheet(Parts parts, const QString& art, const QString& title,
                                 const std::optional<QString>& line, std::function<bool()> keysOn, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent)
{
    nvFill(this, NVRoleKey::canvas);
    setAccessibleName(title);
    auto* head = new QVBoxLayout(parts.head);
    head->setContentsMargins(0, 0, 0, 0);
    head->addWidget(new QuobiSheetHead(art, title, line, std::nullopt, kArt));

    auto* body = new QVBoxLayout(parts.body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(int(kSpacing));
    // Nested ahead of the note, so whatever a derived constructor adds later still lands above it.
    m_content = new QVBoxLayout;
    m_content->setSpacing(int(kSpacing));
    body->addLayout(m_content);
    NVTextStyle small = NV::Typography::callout;
    small.size = 12;
    QLabel* note = NVDisplayText::productLabel(small, NVRoleKey::text3, true);
    note->setText(NVSetupCopy::underAboutRows(DemoTestBuild::shownName()));
    body->addWidget(note);

    auto* foot = new QVBoxLayout(parts.foot);
    foot->setContentsMargins(0, 0, 0, 0);
    const NVSheetPair pair = nvSheetPair(this, QStringLiteral("Cancel"), QStringLiteral("Save"),
                                         kPairMin, std::move(keysOn));
    m_cancel = pair.cancel;
    m_save = pair.main;
    foot->addWidget(pair.widget);
    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    // store() is pure virtual here, so it is called from the click and not from this constructor,
    // when the derived part does not exist yet.
    connect(m_save, &QAbstractButton::clicked, this, [this] {
        store();
        accept();
    });
}

} // namespace nv
