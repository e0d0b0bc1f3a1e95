// The texts of a spend notice card: badge, title, an optional paragraph, the
// payment's facts as rows, how it is paid, and the two buttons' titles. Made
// by copying one of the focus logic's notice models; the card only draws it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nv {

struct DeepBreakNoticeModel;
struct PassNoticeModel;

struct V3NoticeContent {
    struct Row {
        QString label;
        QString text;
        QStringList subs;
        const QString& id() const { return label; }
        bool operator==(const Row&) const = default;
    };

    QString badge;
    QString title;
    std::optional<QString> extraText;
    QList<Row> rows;
    std::optional<QString> via;
    QString keepTitle;
    QString yesUnlocked;
    std::function<QString(qint64)> yesLocked;
    bool isExact = false;

    V3NoticeContent() = default;
    explicit V3NoticeContent(const DeepBreakNoticeModel& model);
    explicit V3NoticeContent(const PassNoticeModel& model);
};

} // namespace nv
