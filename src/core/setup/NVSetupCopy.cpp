/*
 * Looks up each setup text in the current language and falls back to the English given in the
 * code. Fixed texts go through copy(), texts that hold the product's name through named(), and
 * texts that come from a preset table through tableWord(), which first compares the table's
 * wording with the catalog's English. The language is read again on each call, so callers that
 * want a new language to show must ask again and not keep the returned string.
 */
#include "core/setup/NVSetupCopy.h"

#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiStrings.h"

#include <algorithm>

namespace nv::NVSetupCopy {

namespace {

using QuobiStrings::Arg;
using QuobiStrings::Args;

// Must be spelled as in the catalog's translations, since named() searches them for exactly this
// word.
const QString kProduct = QStringLiteral("Norvale");
const QString kThisMac = QStringLiteral("this computer");

QString language()
{
    return QuobiLocale::current();
}

// The catalog's text in the language for a key it holds there (the key when it
// cannot be rendered), else nothing.
std::optional<QString> translated(const QString& key, const QString& lang, const Args& args)
{
    // A key missing in this language gives nothing, which lets the caller choose its own English.
    // A key that is there but fails to render gives the key itself, so that case does not reach
    // the English fallback.
    if (!QuobiStrings::has(key, lang))
        return std::nullopt;
    return QuobiStrings::render(key, lang, args).value_or(key);
}

QString copy(const QString& key, const QString& english, const Args& args = {})
{
    const QString lang = language();
    // English returns before the catalog is touched, so a catalog entry cannot override the
    // wording in the code.
    if (lang == u"en")
        return english;
    return translated(key, lang, args).value_or(english);
}

// The catalog's text is written for "Norvale"; another edition's name replaces it.
QString named(const QString& key, const QString& english, const QString& name)
{
    const QString lang = language();
    if (lang == u"en")
        return english;
    // No arguments are passed: the name gets into a translation by replacement, not through a
    // placeholder.
    auto text = translated(key, lang, {});
    if (!text)
        return english;
    // Replaces each occurrence, so a translation may mention the product several times. The
    // English needs no such step because callers build it with the name already in place.
    if (name != kProduct)
        text->replace(kProduct, name);
    return *text;
}

const NVSetupTable::Level* levelOf(const NVSetupTable& table, qint64 level)
{
    // Rows are found by position after the level is cut to 0…5: level 9 reads row 5 and -1 reads
    // row 0. A table with fewer rows gives a null pointer, which callers must check. The pointer
    // leads into the caller's table and lives no longer than its rows do.
    const qint64 n = std::clamp<qint64>(level, 0, 5);
    return n < table.levels.size() ? &table.levels.at(n) : nullptr;
}

QString levelKey(qint64 level, const char* part)
{
    // Cut the same way as in levelOf(), so the key and the row always speak of the same level:
    // level 7 with "name" gives "setup.level.5.name".
    return QStringLiteral("setup.level.") + QString::number(std::clamp<qint64>(level, 0, 5)) + u'.'
        + QLatin1String(part);
}

} // namespace

QString placeNotSet() { return copy(QStringLiteral("setup.s2.place.not_set"), QStringLiteral("Not set")); }
QString ratherNotSay() { return copy(QStringLiteral("common.rather_not_say"), QStringLiteral("Rather not say")); }
QString rowPlace() { return copy(QStringLiteral("setup.s2.row.place"), QStringLiteral("Where you live")); }
QString changePlace() { return copy(QStringLiteral("common.change"), QStringLiteral("Change")); }
QString findFailed()
{
    return copy(QStringLiteral("setup.s2.place.not_found"),
                QStringLiteral("We couldn't find your state. Choose it with Change."));
}
QString noGPS()
{
    return copy(QStringLiteral("setup.s2.place.note"),
                QStringLiteral("Find my state asks our server to look it up from your internet address. No GPS and no "
                               "location permission."));
}
QString finding() { return copy(QStringLiteral("setup.s2.place.finding"), QStringLiteral("Finding\u2026")); }
QString findMyState() { return copy(QStringLiteral("setup.s2.place.find"), QStringLiteral("Find my state")); }
QString back() { return copy(QStringLiteral("common.back"), QStringLiteral("Back")); }
QString cancel() { return copy(QStringLiteral("common.cancel"), QStringLiteral("Cancel")); }
QString countryPicker() { return copy(QStringLiteral("setup.s2.picker.country"), QStringLiteral("Your country")); }
QString regionPicker()
{
    return copy(QStringLiteral("setup.s2.picker.state"), QStringLiteral("Your state or region"));
}
QString search() { return copy(QStringLiteral("common.search"), QStringLiteral("Search")); }
QString nothingKept() { return copy(QStringLiteral("common.nothing_kept"), QStringLiteral("Nothing is kept.")); }
QString chosen() { return copy(QStringLiteral("common.chosen"), QStringLiteral("Chosen")); }
QString regionsFailed()
{
    return copy(QStringLiteral("setup.s2.picker.states_failed"),
                QStringLiteral("The list of states could not load. Check the internet, then try again."));
}
QString tryAgain() { return copy(QStringLiteral("common.try_again"), QStringLiteral("Try again")); }
QString findingStatus()
{
    return copy(QStringLiteral("setup.s2.place.status_finding"), QStringLiteral("Finding your state\u2026"));
}
QString install() { return copy(QStringLiteral("common.install"), QStringLiteral("Install")); }
QString installing() { return copy(QStringLiteral("setup.s4.installing"), QStringLiteral("Installing\u2026")); }
QString continueTitle() { return copy(QStringLiteral("common.continue"), QStringLiteral("Continue")); }
QString rowAge() { return copy(QStringLiteral("setup.s2.row.age"), QStringLiteral("Your age")); }
QString notSaidLine()
{
    return copy(QStringLiteral("common.rather_not_say_nothing_kept"), QStringLiteral("Rather not say: nothing is kept"));
}
QString ageFromBirthLine()
{
    return copy(QStringLiteral("answers.age.from_birth"),
                QStringLiteral("Set from the month and year of birth you gave at sign-up"));
}
QString ageAnswerLine()
{
    return copy(QStringLiteral("common.kept_to_suggest"), QStringLiteral("Kept with your answers, to suggest settings"));
}
QString placeAnswerLine()
{
    return copy(QStringLiteral("answers.place.line"),
                QStringLiteral("Kept with your answers, to start with the apps popular where you live"));
}
QString categoriesHeader() { return copy(QStringLiteral("setup.s3.categories"), QStringLiteral("Your categories")); }
QString changeEllipsis() { return copy(QStringLiteral("common.change_more"), QStringLiteral("Change\u2026")); }
QString changeAgeSpoken()
{
    return copy(QStringLiteral("answers.age.change.spoken"), QStringLiteral("Change your age group"));
}
QString remove() { return copy(QStringLiteral("common.remove"), QStringLiteral("Remove")); }
QString removeAgeSpoken()
{
    return copy(QStringLiteral("answers.age.remove.spoken"), QStringLiteral("Remove your age group"));
}
QString changePlaceSpoken()
{
    return copy(QStringLiteral("setup.s2.place.change_spoken"), QStringLiteral("Change where you live"));
}
QString changePlaceRowSpoken() { return changePlaceSpoken(); }
QString removePlaceSpoken()
{
    return copy(QStringLiteral("answers.place.remove.spoken"), QStringLiteral("Remove where you live"));
}
QString s3TitleLead() { return copy(QStringLiteral("setup.s3.title"), QStringLiteral("Your ")); }
QString rowGender() { return copy(QStringLiteral("setup.s2.row.you_are"), QStringLiteral("You are")); }
QString genderNote()
{
    return copy(QStringLiteral("answers.mac.sheet.note"),
                QStringLiteral("Optional. It is kept with your answers to suggest settings, and you can remove it in "
                               "Settings. Choose \u201CRather not say\u201D and nothing is kept."));
}
QString ageLine() { return copy(QStringLiteral("setup.s2.row.age.line"), QStringLiteral("For adults (18+)")); }

QString found(const QString& state)
{
    // The state is joined to the English here and also passed as the first argument, which is
    // where a translation gets it from.
    return copy(QStringLiteral("setup.s2.place.status_found"), QStringLiteral("Found: ") + state + u'.',
                {Arg::text(state)});
}
QString installingStatus(const QString& name)
{
    return named(QStringLiteral("setup.s4.installing.status"),
                 QStringLiteral("Installing ") + name + QStringLiteral(" with your answers."), name);
}
QString installedStatus(const QString& name)
{
    return named(QStringLiteral("setup.status.installed"), name + QStringLiteral(" is installed. You're protected."),
                 name);
}
QString certificateTitle(const QString& name)
{
    return named(QStringLiteral("mac.cert.title"), QStringLiteral("How ") + name + QStringLiteral(" sees a Short"), name);
}
QString certificateBody(const QString& name)
{
    // The English is put together in full with the given name and kThisMac. A translation gets
    // only the name replaced, so its words for the computer are those of the catalog.
    const QString english = QStringLiteral("To tell a Short or a Reel from a normal video, ") + name
        + QStringLiteral(" adds its own certificate to ") + kThisMac
        + QStringLiteral(" and checks YouTube, Instagram, Facebook and TikTok pages as they load. Every other site, "
                         "your bank and your email included, passes through untouched. What you watch and type stays "
                         "on ")
        + kThisMac + QStringLiteral(". Removing ") + name + QStringLiteral(" removes the certificate.");
    return named(QStringLiteral("mac.cert.text"), english, name);
}
QString underAboutRows(const QString& name)
{
    return named(QStringLiteral("answers.about_rows.note"),
                 QStringLiteral("Changing these answers moves no slider and no limit. They only change what ") + name
                     + QStringLiteral(" suggests."),
                 name);
}
QString s3Lead(const QString& name)
{
    return named(QStringLiteral("setup.s3.lead"),
                 QStringLiteral("Move each slider to how often it pulls you in. The line under it is what ") + name
                     + QStringLiteral(" will allow."),
                 name);
}

QString tableWord(const QString& key, const QString& tableText)
{
    const QString lang = language();
    // Without an English entry there is nothing to compare the table's text with, so it is shown
    // as it came.
    if (lang == u"en" || !QuobiStrings::has(key, QStringLiteral("en")))
        return tableText;
    // A table worded differently from the catalog's English is never translated.
    if (QuobiStrings::render(key, QStringLiteral("en"), {}).value_or(key) != tableText)
        return tableText;
    return translated(key, lang, {}).value_or(tableText);
}

QString levelName(const NVSetupTable& table, qint64 level)
{
    // A row the table lacks gives an empty text, which tableWord() hands back as long as the
    // catalog's English has any wording for the key.
    const auto* l = levelOf(table, level);
    return tableWord(levelKey(level, "name"), l ? l->name : QString());
}

QString rule(const NVSetupTable& table, qint64 level)
{
    const auto* l = levelOf(table, level);
    return tableWord(levelKey(level, "text"), l ? l->text : QString());
}

QString spokenValue(const NVSetupTable& table, qint64 level)
{
    // The table's own sentence serves both as the English answer and as the fallback when the
    // translation is missing.
    const QString english = table.spokenValue(level);
    const QString lang = language();
    if (lang == u"en")
        return english;
    const auto* l = levelOf(table, level);
    // Free and blocked levels use a key of their own; a daily level, or one without a row, takes
    // the general key.
    const bool plain = l && (l->mode == u"free" || l->mode == u"blocked");
    const QString key = plain ? QStringLiteral("setup.s3.slider.spoken_free") : QStringLiteral("setup.s3.slider.spoken");
    const qint64 n = std::clamp<qint64>(level, 0, 5);
    // The order of the arguments is fixed by the catalog's texts: level, highest level, level
    // name, rule. Level 9 is spoken as 5 of 5. Name and rule are translated one by one, so either
    // may still appear in the table's wording inside a translated sentence.
    return translated(key, lang,
                      {Arg::text(QString::number(n)), Arg::text(QStringLiteral("5")), Arg::text(levelName(table, n)),
                       Arg::text(rule(table, n))})
        .value_or(english);
}

QString fixedValue(const NVSetupTable& table, const QString& category, qint64 minutes)
{
    const auto c = table.category(category);
    // An unknown category, or one without a fixed text, ends up as an empty text.
    const QString fixed = c && c->fixedText ? *c->fixedText : QString();
    // The filled-in text is a copy, because the template with its placeholder is still needed for
    // the comparison below. With 15 minutes, "{minutes} min a day" becomes "15 min a day".
    QString english = fixed;
    english.replace(QStringLiteral("{minutes}"), QString::number(minutes));
    const QString lang = language();
    if (lang == u"en")
        return english;
    // Compares the template and not the filled-in text, which would differ with each number of
    // minutes. The minutes then go to the translation as an argument.
    if (fixed == u"{minutes} min a day")
        return translated(QStringLiteral("setup.category.yt_ig.fixed_text"), lang,
                          {Arg::text(QString::number(minutes))})
            .value_or(english);
    // Any other text is translated only if it equals the catalog's English for this key; a table
    // with its own wording keeps it.
    return tableWord(QStringLiteral("setup.category.always_blocked"), english);
}

} // namespace nv::NVSetupCopy
