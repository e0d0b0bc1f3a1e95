// What a new account keeps and why, shown before the account is made: five
// titled blocks of lines on a plain card, and the links to see or correct
// one's data and to complain, which fill in once the legal view has come.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace nv {

class SignUpNotice : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPad = 16, kBlockGap = 12, kLineGap = 4, kLinksIndent = 12;

    struct Block {
        QString title;
        QStringList lines;
    };
    using Link = QPair<QString, QUrl>;

    explicit SignUpNotice(QWidget* parent = nullptr);

    static QList<Block> blocks(bool testEdition);
    // The links under the notice for the known complaint form and board page.
    static QList<Link> choiceLinks(const std::optional<QUrl>& complaintForm, const std::optional<QUrl>& board);
};

} // namespace nv
