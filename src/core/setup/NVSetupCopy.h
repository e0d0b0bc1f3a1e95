// Every fixed text of the first-run setup and the setup-answers pages, with its
// English wording beside its key: English never comes from the string tables,
// and a missing translation falls back to it. Nothing is cached, so a change
// of language shows at the next read. The texts derived from the preset table
// are translated only while the table's wording matches the catalog's English.
#pragma once

#include "core/setup/NVSetupTable.h"

#include <QString>

namespace nv::NVSetupCopy {

QString placeNotSet();
QString ratherNotSay();
QString rowPlace();
QString changePlace();
QString findFailed();
QString noGPS();
QString finding();
QString findMyState();
QString back();
QString cancel();
QString countryPicker();
QString regionPicker();
QString search();
QString nothingKept();
QString chosen();
QString regionsFailed();
QString tryAgain();
QString findingStatus();
QString install();
QString installing();
QString continueTitle();
QString rowAge();
QString notSaidLine();
QString ageFromBirthLine();
QString ageAnswerLine();
QString placeAnswerLine();
QString categoriesHeader();
QString changeEllipsis();
QString changeAgeSpoken();
QString remove();
QString removeAgeSpoken();
QString changePlaceSpoken();
QString changePlaceRowSpoken();
QString removePlaceSpoken();
QString s3TitleLead();
QString rowGender();
QString genderNote();
QString ageLine();

QString found(const QString& state);
// `name` is the product's display name.
QString installingStatus(const QString& name);
QString installedStatus(const QString& name);
QString certificateTitle(const QString& name);
QString certificateBody(const QString& name);
QString underAboutRows(const QString& name);
QString s3Lead(const QString& name);

QString tableWord(const QString& key, const QString& tableText);
QString levelName(const NVSetupTable& table, qint64 level);
QString rule(const NVSetupTable& table, qint64 level);
QString spokenValue(const NVSetupTable& table, qint64 level);
QString fixedValue(const NVSetupTable& table, const QString& category, qint64 minutes);

} // namespace nv::NVSetupCopy
