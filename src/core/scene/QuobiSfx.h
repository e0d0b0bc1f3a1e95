// The mascot's sound words: the effect clips, the places a sound is asked
// from, and the music modes. Every caller names an effect and a place and
// hands both to the sound player; the names are also the clips' file names.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace nv {

enum class QuobiSfx {
    tap, pop, chirp, chirp2, giggle, love, trill, scared, wake, grumpy, sigh, sad, whoosh, boing, thud, hmm,
    chuckle, rattle, clink, sparkle, ping, chime, happy, danger, sadsting, fanfare, buzz, tick, swish, net, hearts
};

// Where a sound is asked for; the place decides what may sound there.
enum class QuobiSoundPlace { today, story, page, purchase, notice };

// `short` is a keyword here, hence the underscore; its stored word is "short".
enum class QuobiMusicMode { off, short_, always };

namespace QuobiSfxs {
QString rawValue(QuobiSfx sfx);
std::optional<QuobiSfx> from(const QString& raw);
// In declaration order.
const QList<QuobiSfx>& all();
// "sfx_" + the name + ".wav", in the sounds folder.
QString clipFile(QuobiSfx sfx);
} // namespace QuobiSfxs

namespace QuobiSoundPlaces {
QString rawValue(QuobiSoundPlace place);
std::optional<QuobiSoundPlace> from(const QString& raw);
const QList<QuobiSoundPlace>& all();
// Nothing sounds during a purchase, and only the countdown tick at a notice.
bool allowsEffect(QuobiSoundPlace place, QuobiSfx sfx);
} // namespace QuobiSoundPlaces

namespace QuobiMusicModes {
QString rawValue(QuobiMusicMode mode);
std::optional<QuobiMusicMode> from(const QString& raw);
const QList<QuobiMusicMode>& all();
} // namespace QuobiMusicModes

} // namespace nv
