// The words of the buying guard's settings, its outcomes and its wallet line.
#pragma once

#include <QDateTime>
#include <QString>

namespace nv::BuyingWords {

QString title();
QString offTitle();
QString offSub();
QString backOn(const QDateTime& when);
QString keepOff();
QString osTitle();
QString osSub();
QString osStops(const QDateTime& when);
QString keepAsking();
QString offNow();
QString onNow();
QString osOnNow();
QString osOff();
QString saved();
QString notChanged();
QString walletLine();

} // namespace nv::BuyingWords
