// The feedback sheet: a site to close for everyone or a suggestion, an
// optional reply address, and the line the feedback store gives back. It
// only enables its send button; the store checks what was written. Closing
// it cancels nothing: a send under way still completes in the store.
#pragma once

#include "core/support/Feedback.h"
#include "gui/kit/NVFitSheet.h"

#include <QPointer>

class QLabel;

namespace nv {

class FeedbackTextArea;
class NVButton;
class NVField;
class NVStateGlyph;
class QuobiSegmentedBar;
class QuobiWait;

class FeedbackView : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 540;

    FeedbackView(Feedback::Kind kind, const QString& domain, Feedback& feedback = Feedback::shared(),
                 QWidget* parent = nullptr);

    // The site suggestion over `page`, with `domain` filled in; `done` when it closes.
    static FeedbackView* openSite(QWidget* page, const QString& domain, std::function<void()> done,
                                  Feedback& feedback = Feedback::shared());

    Feedback::Kind kind() const { return m_kind; }
    bool canSend() const;
    QString sendTitle() const;
    void send();

    NVField* website() const { return m_website; }
    FeedbackTextArea* textArea() const { return m_text; }
    NVField* email() const { return m_email; }
    QuobiSegmentedBar* kindBar() const { return m_kindBar; }
    NVButton* sendButton() const { return m_send; }
    NVButton* closeButton() const { return m_close; }
    QLabel* result() const { return m_result; }
    NVStateGlyph* resultGlyph() const { return m_glyph; }
    QLabel* queuedLine() const { return m_queued; }
    QuobiWait* wait() const { return m_wait; }

private:
    FeedbackView(Feedback::Kind kind, const QString& domain, Feedback& feedback, QWidget* parent, Parts parts);

    void buildBody(QWidget* body);
    void buildFoot(QWidget* foot);
    void setKind(Feedback::Kind kind);
    void rebuildHead();
    void rebuildButtons();
    void follow();

    // Each kind keeps its own send and its answer: a site sent leaves the suggestion still to write.
    struct Tab {
        bool busy = false;
        QString result;
        bool ok = false;
    };
    Tab& tab() { return m_tabs[int(m_kind)]; }
    const Tab& tab() const { return m_tabs[int(m_kind)]; }

    QPointer<Feedback> m_feedback;
    Feedback::Kind m_kind;
    Tab m_tabs[2];
    QWidget* m_headHolder;
    QuobiSegmentedBar* m_kindBar = nullptr;
    NVField* m_website = nullptr;
    FeedbackTextArea* m_text = nullptr;
    NVField* m_email = nullptr;
    QuobiWait* m_wait = nullptr;
    QWidget* m_resultRow = nullptr;
    NVStateGlyph* m_glyph = nullptr;
    QLabel* m_result = nullptr;
    QLabel* m_queued = nullptr;
    QWidget* m_buttons = nullptr;
    NVButton* m_close = nullptr;
    NVButton* m_send = nullptr;
};

} // namespace nv
