// The hold that ends a Deep Focus session slowly: it starts when the hold
// button is pressed, a hold key goes down on the takeover screen, or the
// button is activated without holding; it starts over when the same source
// lets go too early. A plain value; the slow-exit section keeps one while it
// is on screen and works out its progress from absolute times.
#pragma once

#include <QDateTime>

#include <optional>

namespace nv {

struct SlowHold {
    enum class Source { press, keys, activated };

    qint64 seconds = 1;
    std::optional<QDateTime> startedAt;
    std::optional<Source> source;
    bool finished = false;

    // A fresh hold of a model's length; never shorter than one second.
    static SlowHold fresh(qint64 holdSeconds);

    void begin(Source by, const QDateTime& at);
    void release(Source by, const QDateTime& at);
    bool started() const { return startedAt.has_value(); }
    // 0...1 of the hold done at `at`.
    double progress(const QDateTime& at) const;

    bool operator==(const SlowHold&) const = default;
};

} // namespace nv
