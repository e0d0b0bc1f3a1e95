// Draws a settings page built from the kit's containers, and a fit sheet over
// its window, light and dark side by side, for people to look at.
#include "gui/design/AppFonts.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVAlertBanner.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCardTitle.h"
#include "gui/kit/NVEmptyState.h"
#include "gui/kit/NVFeatureLine.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVPageHeader.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVSentence.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiRowsCard.h"
#include "gui/kit/QuobiSectionTitle.h"
#include "gui/kit/QuobiSheetHead.h"

#include "support/Screens.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

using Run = NVSentence::Run;
constexpr int kPageWidth = 760;
constexpr int kPageHeight = 1500;

// The page is returned without a parent, and both callers put it in a unique_ptr. Widgets created
// here without a parent get one when they are added to a layout, so deleting the page deletes them
// too.
NVScreen* settingsPage(bool dark)
{
    auto* page = new NVScreen(QStringLiteral("Settings screen"));
    nvScope(page, {.dark = dark});
    QVBoxLayout* content = page->content();
    content->setSpacing(24);

    // The plain runs carry their own spaces and the full stop, so the sentence reads "You kept 5
    // of 6 limits this week and saved €12.40." A new run has to bring its own spacing.
    content->addWidget(new NVPageHeader(
        QStringLiteral("Settings"), QStringLiteral("Your "), QStringLiteral("limits"),
        NVSentence::make({Run::plain(QStringLiteral("You kept ")), Run::strong(QStringLiteral("5 of 6 limits")),
                          Run::plain(QStringLiteral(" this week and saved ")), Run::money(QStringLiteral("€12.40")),
                          Run::plain(QStringLiteral("."))}),
        new NVButton(QStringLiteral("Save"))));

    // The action is an empty function because the page is drawn and never clicked.
    content->addWidget(new NVAlertBanner(QStringLiteral("The engine is not running."),
                                         QStringLiteral("Your limits are not kept until it starts again."),
                                         QStringLiteral("Start it"), [] {}));

    // The four rows differ in the control at their end: a button, links, a switch and a menu
    // field. The third argument is true for the first three and false for the last.
    auto* section = new NVSettingsSection(QStringLiteral("General · Account"));
    section->addRow(new NVSettingsRow(QStringLiteral("Weekly report"), QStringLiteral("An e-mail every Monday morning"),
                                      true, QStringLiteral("envelope"), new NVButton(QStringLiteral("Change"),
                                      {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false})));
    section->addRow(new NVSettingsRow(
        QStringLiteral("Help and legal"), std::nullopt, true, QStringLiteral("questionmark.circle"),
        new NVLinkRow({{QStringLiteral("Terms"), QUrl(QStringLiteral("https://norvale.app/terms"))},
                       {QStringLiteral("Privacy"), QUrl(QStringLiteral("https://norvale.app/privacy"))},
                       {QStringLiteral("Help"), QUrl(QStringLiteral("https://norvale.app/help"))}})));
    section->addRow(new NVSettingsRow(QStringLiteral("Sounds"), QStringLiteral("A chirp when a door opens or shuts"),
                                      true, QStringLiteral("speaker.wave.2"),
                                      new NVRowSwitch(QStringLiteral("Play sounds"), true)));
    auto* language = new NVMenuField(QStringLiteral("Language"),
                                     {{QStringLiteral("en"), QStringLiteral("English")},
                                      {QStringLiteral("de"), QStringLiteral("Deutsch")}});
    // The selection is given by the choice's key, "en", not by its label. The fixed width below
    // keeps the row's layout from stretching or squeezing the field.
    language->setSelection(QStringLiteral("en"));
    language->setFixedWidth(200);
    section->addRow(new NVSettingsRow(QStringLiteral("Language"),
                                      QStringLiteral("The words of every window and notice"), false,
                                      QStringLiteral("globe"), language));
    content->addWidget(section);

    auto* features = new QWidget;
    auto* featureColumn = nvVStack(12, {}, features);
    featureColumn->addWidget(new QuobiSectionTitle(QStringLiteral("What Norvale does")));
    auto* card = new QuobiRowsCard;
    // The card takes whole widgets as rows, so the title and the feature lines each sit in a plain
    // host widget whose layout holds the margins.
    auto* cardTitleHost = new QWidget;
    nvVStack(0, {0, 14, 0, 0}, cardTitleHost)->addWidget(
        new NVCardTitle(QStringLiteral("Three things"), QStringLiteral("always on"), QStringLiteral("New")));
    card->addRow(cardTitleHost);
    auto* lines = new QWidget;
    auto* lineColumn = nvVStack(14, {0, 0, 0, 16}, lines);
    lineColumn->addWidget(new NVFeatureLine(QStringLiteral("clock"), QStringLiteral("Time left per site"),
                                            QStringLiteral("See at a glance how long each site stays open today.")));
    lineColumn->addWidget(new NVFeatureLine(QStringLiteral("lock"), QStringLiteral("Doors that close"),
                                            QStringLiteral("A door opens a site for a while, then shuts it again by "
                                                           "itself, however long the explanation runs.")));
    card->addRow(lines);
    featureColumn->addWidget(card);
    content->addWidget(features);

    content->addWidget(new NVEmptyState(QStringLiteral("Nothing blocked yet"),
                                        QStringLiteral("Sites you block appear here, with the time each has left."),
                                        new NVButton(QStringLiteral("Add a site"))));
    return page;
}

// The page with a fit sheet over it, as the window shows a modal sheet.
QPixmap sheetOverWindow(bool dark)
{
    // The window is 720 high, less than half of kPageHeight, so a long page is cut off as it would
    // be on a desk. The picture is returned by value and outlives the window, which is deleted on
    // return.
    auto window = std::unique_ptr<QWidget>(settingsPage(dark));
    window->resize(kPageWidth, 720);
    window->show();
    auto* body = new QWidget;
    auto* bodyColumn = nvVStack(12, {}, body);
    // Six copies of the same paragraph give the sheet a long body to fit between its head and its
    // buttons.
    for (int i = 0; i < 6; ++i) {
        auto* text = new NVRunsText(QStringLiteral("Choose the language Norvale speaks. Texts from the engine and the "
                                                   "server follow it when they can; a change shows at once."));
        nvType(text, NV::Typography::bodyDesktop);
        // The colour is named by its palette member and not as a fixed value, so the same call
        // serves both the light and the dark page.
        text->setColor(&NVPalette::text2);
        bodyColumn->addWidget(text);
    }
    auto* foot = new QWidget;
    auto* buttons = nvHStack(12, {}, foot);
    // The spacer goes in before the buttons and so pushes them to the far end of the row.
    nvSpacer(buttons);
    buttons->addWidget(new NVButton(QStringLiteral("Cancel"), {NVButtonStyle::Kind::secondary}));
    buttons->addWidget(new NVButton(QStringLiteral("Done")));
    auto* sheet = new NVFitSheet(480, 28, 20, false, {},
                                 new QuobiSheetHead(QStringLiteral("quobi_08_flying_free"), QStringLiteral("Language"),
                                                    QStringLiteral("The words of every window and notice"),
                                                    QStringLiteral("Settings"), 72),
                                 body, foot, window.get());
    // The order matters: showing the sheet and running the events lets its layouts settle before
    // refit() measures them, and the second run lets any new size take effect before
    // sheet->width() is read below.
    sheet->show();
    QCoreApplication::processEvents();
    sheet->refit();
    QCoreApplication::processEvents();

    // Twice the pixels with a ratio of 2 keeps drawing in logical units: a 760 by 720 window fills
    // 1520 by 1440 pixels. The ratio must be set before render(), or the window would cover just a
    // quarter of the picture.
    QPixmap picture(window->size() * 2);
    picture.setDevicePixelRatio(2);
    window->render(&picture);
    // The painter is opened after window->render(), because Qt allows one active painter per
    // pixmap. The layers then go on in order: page, scrim, sheet. A scrim painted last would dim
    // the sheet as well.
    QPainter p(&picture);
    const NVViewEnv env = NVViewEnv::of(window.get());
    p.fillRect(QRect(QPoint(), window->size()), env.resolve(env.palette.scrim));
    // Centred across and 40 below the top: a sheet 480 wide in a 760 window starts at x = 140.
    // render() draws at the painter's origin, so the origin is moved there first.
    const QPoint at((window->width() - sheet->width()) / 2, 40);
    p.translate(at);
    sheet->render(&p);
    p.end();
    return picture;
}

TEST(KitContainersScreenTest, DrawsAPageAndASheetLightAndDark)
{
    // The fonts are registered before the first widget is built, so that text is measured and
    // drawn with them.
    AppFonts::registerAll();
    // Filled two at a time, light first: 0 is the light page, 1 the light sheet, 2 the dark page,
    // 3 the dark sheet. The drawing below depends on this order.
    QList<QPixmap> columns;
    for (bool dark : {false, true}) {
        std::unique_ptr<NVScreen> page(settingsPage(dark));
        page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the whole page is drawn
        page->resize(kPageWidth, kPageHeight);
        page->show();
        QCoreApplication::processEvents();
        // heightForWidth() gives -1 when the content's height does not depend on its width, and
        // then the full 1500 is used. Otherwise the page shrinks to its content: 1320 stays 1320,
        // while 1800 is cut to 1500.
        const int height = std::min(kPageHeight, page->widget()->heightForWidth(kPageWidth) > 0
                                                     ? page->widget()->heightForWidth(kPageWidth) : kPageHeight);
        page->resize(kPageWidth, height);
        QCoreApplication::processEvents();
        QPixmap shot(page->size() * 2);
        shot.setDevicePixelRatio(2);
        page->render(&shot);
        columns << shot << sheetOverWindow(dark);
    }
    // The combined picture has a ratio of 1. A shot left at 2 would be drawn at half its size, 760
    // wide in a space of 1520.
    for (QPixmap& c : columns)
        c.setDevicePixelRatio(1); // composed pixel for pixel
    // Light on the left, dark on the right; the page above its sheet.
    const int w = kPageWidth * 2;
    // The taller of the light and dark pictures sets the height of its row, so both sheets start
    // at the same y even when the pages differ.
    const int pageH = std::max(columns[0].height(), columns[2].height());
    const int sheetH = std::max(columns[1].height(), columns[3].height());
    // Two columns of 1520 and a gap of 16 make 3056 pixels across. The grey shows in the gaps and
    // beneath a shorter picture.
    QPixmap all(w * 2 + 16, pageH + sheetH + 16);
    all.fill(Qt::gray);
    QPainter p(&all);
    p.drawPixmap(0, 0, columns[0]);
    p.drawPixmap(0, pageH + 16, columns[1]);
    p.drawPixmap(w + 16, 0, columns[2]);
    p.drawPixmap(w + 16, pageH + 16, columns[3]);
    p.end();
    const QString path = test::screensDir() + QStringLiteral("/kit-containers.png");
    // Nothing compares the pixels: the test fails here only if the picture can't be written, for
    // instance because the folder is missing.
    EXPECT_TRUE(all.save(path, "PNG"));
}

} // namespace
} // namespace nv
