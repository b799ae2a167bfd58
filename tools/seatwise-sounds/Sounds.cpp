/*
 * Describes the game's music and effects as small functions that each build a Buffer, and lists
 * them by clip name in AllRecipes. An effect sizes its buffer, adds notes and noise, may add an
 * echo, and normalizes last so that the level is measured on the finished mix. Pluck, Bell and Pad
 * supply preset voices that the effects adjust before playing them. Music takes another path: a
 * Song holds chords and melody as numbers, and Loop renders it into a buffer that repeats. Noise
 * seeds are fixed, so repeated calls give the same samples.
 */
#include "Sounds.h"

#include <array>
#include <cmath>

namespace sounds {
namespace {

// Soft, short voices shared by the effects.
Voice Pluck(double hz, double gain) {
    Voice v;
    v.wave = Wave::Triangle;
    v.startHz = v.endHz = hz;
    v.gain = gain;
    // Envelope order is attack, decay, sustain, release. With sustain 0 the tone is silent after
    // 0.184 s even if the note is longer, so a length beyond that adds nothing.
    v.env = {0.004, 0.18, 0.0, 0.08};
    return v;
}

Voice Bell(double hz, double gain, double decay = 0.6) {
    Voice v;
    v.wave = Wave::Sine;
    v.startHz = v.endHz = hz;
    v.gain = gain;
    v.env = {0.002, decay, 0.0, 0.2};
    // The modulator runs at 3.5 times the pitch, 1540 Hz for a 440 Hz note. The ratio is not a
    // whole number, so the overtones fall off the harmonic series, which gives the metallic ring.
    v.fmRatio = 3.5;
    v.fmDepth = 0.25;
    return v;
}

Voice Pad(double hz, double gain) {
    Voice v;
    v.wave = Wave::Triangle;
    v.startHz = v.endHz = hz;
    v.gain = gain;
    // The slow attack and long release let neighbouring chords overlap; short notes would end
    // before the pad reaches full level.
    v.env = {0.25, 0.4, 0.6, 0.5};
    v.vibratoHz = 4.5;
    v.vibratoDepth = 0.003;
    return v;
}

// Lifting a card: a quick upward "bloop"; the three variants sit a step apart.
Buffer PickUp(int variant) {
    Buffer b(0.25);
    // `variant` is 0 to 2 and moves the base by two semitones: notes 72, 74 and 76. For variant 0
    // the glide runs from about 419 Hz to 785 Hz.
    double base = NoteHz(72 + 2 * variant);
    Voice v = Pluck(base * 0.8, 0.6);
    v.wave = Wave::Sine;
    v.endHz = base * 1.5;
    v.env = {0.003, 0.09, 0.0, 0.04};
    b.Note(v, 0, 0.1);
    b.Note(Bell(base * 2, 0.12, 0.12), 0.02, 0.05);
    b.Normalize(0.6);
    return b;
}

// Letting a card go: a soft downward drop.
Buffer PutDown(int variant) {
    Buffer b(0.25);
    double base = NoteHz(67 + 2 * variant);
    Voice v = Pluck(base * 1.3, 0.6);
    v.wave = Wave::Sine;
    v.endHz = base * 0.7;
    v.env = {0.003, 0.1, 0.0, 0.05};
    b.Note(v, 0, 0.12);
    // A dull thud under the tone. The seed differs by variant, so the three drops do not share the
    // same noise.
    b.Noise(0, 0.03, 0.15, 900, {0.001, 0.03, 0, 0.01}, 11u + static_cast<std::uint32_t>(variant));
    b.Normalize(0.55);
    return b;
}

// Right seat: a bright rising major third and fifth, bell-like.
Buffer Right() {
    Buffer b(0.9);
    b.Note(Bell(NoteHz(84), 0.5, 0.5), 0.0, 0.1);
    b.Note(Bell(NoteHz(88), 0.45, 0.5), 0.08, 0.1);
    b.Note(Bell(NoteHz(91), 0.45, 0.6), 0.16, 0.2);
    // The last bell ends at 0.56 s (0.16 + 0.2 + 0.2 release), so the 0.9 s buffer leaves room for
    // the echoes.
    b.Echo(0.12, 0.25, 0.2);
    b.Normalize(0.65);
    return b;
}

// Wrong seat: two low, dull, falling notes a semitone apart — clearly "no", never harsh.
Buffer Wrong() {
    Buffer b(0.6);
    for (int i = 0; i < 2; ++i) {
        Voice v;
        v.wave = Wave::Square;
        // The first note slides from 55 to 53, the second from 54 to 52, starting 0.16 s later.
        v.startHz = NoteHz(55 - i);
        v.endHz = NoteHz(53 - i);
        v.gain = 0.35;
        v.env = {0.005, 0.15, 0.2, 0.08};
        b.Note(v, i * 0.16, 0.14);
        // Copied after the pitches are set, so halving both ends gives the same slide one octave
        // lower.
        Voice low = v;
        low.wave = Wave::Sine;
        low.startHz /= 2;
        low.endHz /= 2;
        low.gain = 0.4;
        b.Note(low, i * 0.16, 0.14);
    }
    b.Normalize(0.6);
    return b;
}

// Fireworks: three whistling rises, each ending in a crackling burst.
Buffer Fireworks() {
    Buffer b(2.6);
    const std::array<double, 3> starts{0.0, 0.45, 0.9};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        Voice whistle;
        whistle.wave = Wave::Sine;
        whistle.startHz = 700 + 120.0 * i;
        whistle.endHz = 1800 + 150.0 * i;
        whistle.gain = 0.12;
        whistle.env = {0.05, 0.3, 0.6, 0.05};
        b.Note(whistle, starts[i], 0.35);
        // The whistle lasts 0.35 s plus 0.05 s release, so the burst starts just as it falls
        // silent.
        double boom = starts[i] + 0.4;
        b.Noise(boom, 0.5, 0.7, 1800, {0.002, 0.5, 0.0, 0.3}, 101u + static_cast<std::uint32_t>(i));
        for (int c = 0; c < 14; ++c) {
            // The remainder scatters the crackles without a random source: for i = 0 the first
            // offsets are 0, 2, 4, 1 and 3 times 13 ms on top of the even 45 ms spacing.
            double at = boom + 0.1 + 0.045 * c + 0.013 * ((c * 7 + static_cast<int>(i)) % 5);
            // A burst has 14 crackles and the seeds step by 20 per burst, so ranges such as
            // 200-213 and 220-233 never overlap.
            b.Noise(at, 0.01, 0.35, 6000, {0.0005, 0.01, 0, 0.01},
                    200u + static_cast<std::uint32_t>(c + 20 * i));
        }
    }
    b.Echo(0.18, 0.3, 0.25);
    b.Normalize(0.7);
    return b;
}

// Level won: a short, cheerful fanfare arpeggio landing on a held chord.
Buffer Victory() {
    Buffer b(2.2);
    const std::array<int, 4> run{72, 76, 79, 84};
    for (std::size_t i = 0; i < run.size(); ++i)
        b.Note(Pluck(NoteHz(run[i]), 0.5), 0.12 * i, 0.12);
    // The chord enters at 0.5 s, after the run's last note has started at 0.36 s, and its release
    // ends at 2.0 s, inside the 2.2 s buffer.
    for (int n : {72, 76, 79, 84})
        b.Note(Pad(NoteHz(n), 0.18), 0.5, 1.0);
    b.Note(Bell(NoteHz(96), 0.25, 0.8), 0.5, 0.2);
    b.Echo(0.15, 0.2, 0.2);
    b.Normalize(0.7);
    return b;
}

// Coins flying: a quick shower of bright ticks.
Buffer Coins() {
    Buffer b(1.0);
    const std::array<int, 10> notes{96, 100, 98, 103, 99, 101, 104, 100, 103, 105};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Voice v = Bell(NoteHz(notes[i]), 0.3, 0.09);
        v.fmRatio = 2.0;
        v.fmDepth = 0.4;
        b.Note(v, 0.06 * i, 0.03);
    }
    b.Normalize(0.55);
    return b;
}

// A four-semitone fall with a 5 ms noise tick on top for the attack. Sound stops after about 40
// ms.
Buffer Click() {
    Buffer b(0.08);
    Voice v = Pluck(NoteHz(88), 0.5);
    v.wave = Wave::Sine;
    v.endHz = NoteHz(84);
    v.env = {0.001, 0.03, 0.0, 0.01};
    b.Note(v, 0, 0.03);
    b.Noise(0, 0.005, 0.2, 4000, {0.0005, 0.005, 0, 0.003}, 7u);
    b.Normalize(0.5);
    return b;
}

// A sine that glides up one octave, from about 523 Hz to 1047 Hz, in 0.12 s.
Buffer PopUp() {
    Buffer b(0.3);
    Voice v = Pluck(NoteHz(72), 0.5);
    v.wave = Wave::Sine;
    v.endHz = NoteHz(84);
    v.env = {0.004, 0.12, 0.0, 0.05};
    b.Note(v, 0, 0.12);
    b.Normalize(0.5);
    return b;
}

// Rewards: a sparkling upward run.
Buffer Sparkle() {
    Buffer b(1.2);
    const std::array<int, 6> run{79, 84, 88, 91, 96, 100};
    for (std::size_t i = 0; i < run.size(); ++i)
        b.Note(Bell(NoteHz(run[i]), 0.3, 0.4), 0.07 * i, 0.08);
    b.Echo(0.1, 0.3, 0.25);
    b.Normalize(0.6);
    return b;
}

// Two bells a fifth apart. Variant 1 uses notes 81 and 88; any other value gives the second
// version, five semitones higher.
Buffer SlotOption(int variant) {
    Buffer b(0.6);
    b.Note(Bell(NoteHz(variant == 1 ? 81 : 86), 0.5, 0.4), 0, 0.1);
    b.Note(Bell(NoteHz(variant == 1 ? 88 : 93), 0.3, 0.3), 0.06, 0.1);
    b.Normalize(0.55);
    return b;
}

// Slot reels spinning: even ratchet clicks (played as a loop by the slot box).
Buffer SlotSpin() {
    Buffer b(1.0);
    for (int i = 0; i < 16; ++i) {
        // Clicks fall every 1/16 s and the last is at 0.9375 s, so the next pass of the 1 s loop
        // continues the same spacing. Changing the count or the buffer length alone breaks that
        // rhythm.
        b.Noise(i / 16.0, 0.008, 0.5, 3000, {0.0005, 0.008, 0, 0.004}, 300u + static_cast<std::uint32_t>(i));
        b.Note(Pluck(NoteHz(i % 2 ? 76 : 79), 0.12), i / 16.0, 0.02);
    }
    b.Normalize(0.45);
    return b;
}

// Babble syllables for the talk sound: a voiced tone with a vowel-like formant.
Buffer Syllable(int index, bool soft) {
    Buffer b(0.16);
    const std::array<int, 9> pitches{62, 64, 67, 69, 71, 66, 60, 65, 68};
    // `index` must be 1 to 9, as the array access is unchecked. The version that is not soft sits
    // five semitones higher: index 3 gives note 67 when soft and 72 otherwise.
    double hz = NoteHz(pitches[static_cast<std::size_t>(index - 1)] + (soft ? 0 : 5));
    Voice v;
    v.wave = Wave::Saw;
    v.startHz = hz * 1.04;
    // Odd syllables fall from 1.04 to 0.92 of the pitch and even ones rise to 1.08, so that a
    // string of them does not sound monotone.
    v.endHz = hz * (index % 2 ? 0.92 : 1.08);
    v.gain = 0.25;
    v.env = {0.01, 0.06, 0.3, 0.04};
    // Cycles through the ratios 1.25, 1.5, 1.75 and 1.0, which changes the vowel colour from one
    // index to the next.
    v.fmRatio = 1.0 + 0.25 * (index % 4);
    v.fmDepth = 0.15;
    b.Note(v, 0, 0.09);
    Voice body = v;
    body.wave = Wave::Sine;
    body.gain = 0.4;
    b.Note(body, 0, 0.09);
    b.Normalize(0.5);
    return b;
}

// Eight bars of music as data. The melody has 8 eighths per bar, so 64 entries fill the chords'
// length exactly; entries left out of an initializer become 0 and play as rests.
struct Song {
    double bpm;
    std::array<std::array<int, 3>, 8> chords; // one chord per bar (MIDI notes)
    std::array<int, 64> melody;               // eighth notes, 0 = rest
    double melodyGain;
    Wave melodyWave;
};

// Renders eight bars plus one extra second that catches releases and echoes. At 92 bpm a bar is
// about 2.61 s and the loop about 20.9 s. The extra second must equal the fade given to
// MakeLoopable, which folds it over the start and cuts the buffer back to whole bars.
Buffer Loop(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const double bar = 4 * beat;
    const double length = 8 * bar;
    Buffer b(length + 1.0);
    for (int i = 0; i < 8; ++i) {
        const auto& chord = song.chords[static_cast<std::size_t>(i)];
        // Pads are let go 0.1 s before the bar line, but their 0.5 s release carries 0.4 s into
        // the next chord and hides the change.
        for (int n : chord)
            b.Note(Pad(NoteHz(n), 0.07), i * bar, bar - 0.1);
        // Bass on beats 1 and 3.
        for (int k = 0; k < 2; ++k) {
            // The bass takes the chord's first note an octave down, so chords must list their root
            // first.
            Voice bass = Pluck(NoteHz(chord[0] - 12), 0.3);
            bass.wave = Wave::Sine;
            bass.env = {0.005, 0.4, 0.2, 0.1};
            b.Note(bass, i * bar + k * 2 * beat, beat * 1.5);
        }
    }
    for (std::size_t i = 0; i < song.melody.size(); ++i) {
        // Without this skip a rest would be played as MIDI note 0, a tone of about 8 Hz.
        if (song.melody[i] == 0) continue;
        Voice v = Pluck(NoteHz(song.melody[i]), song.melodyGain);
        v.wave = song.melodyWave;
        b.Note(v, static_cast<double>(i) * beat / 2, beat / 2);
    }
    // Three quarters of a beat, a dotted eighth, so echoes fall between the melody's notes. It has
    // to run before the fold, or the echo tail would be cut at the loop point.
    b.Echo(beat * 0.75, 0.3, 0.18);
    b.MakeLoopable(1.0);
    b.Normalize(0.5);
    return b;
}

// Home: calm and warm, C major, I–vi–IV–V.
Buffer HomeMusic() {
    Song s{92,
           {{{60, 64, 67},
             {57, 60, 64},
             {53, 57, 60},
             {55, 59, 62},
             {60, 64, 67},
             {57, 60, 64},
             {53, 57, 60},
             {55, 59, 62}}},
           {76, 0, 79, 0, 81, 79, 76, 0, 72, 0, 74, 76, 74, 0, 0,  0,  77, 0, 76, 74, 72, 0,
            74, 0, 71, 0, 74, 0,  79, 0, 0,  0, 76, 0,  79, 0, 84, 81, 79, 0, 76, 0,  72, 74,
            76, 0, 0,  0, 77, 76, 74, 0, 72, 0, 69, 0,  71, 0, 74, 0,  72, 0, 0,  0},
           0.22,
           Wave::Triangle};
    return Loop(s);
}

// In a level: lighter and a little curious, for thinking; F–G–Em–Am.
Buffer LevelMusic() {
    Song s{104,
           {{{53, 57, 60},
             {55, 59, 62},
             {52, 55, 59},
             {57, 60, 64},
             {53, 57, 60},
             {55, 59, 62},
             {52, 55, 59},
             {57, 60, 64}}},
           {72, 0, 69, 72, 0,  74, 0,  0, 74, 0, 71, 74, 0,  76, 0,  0, 71, 0,  67, 71, 0,  72,
            74, 0, 76, 0,  72, 0,  69, 0, 0,  0, 72, 0,  77, 0,  76, 0, 74, 72, 74, 0,  79, 0,
            77, 0, 76, 0,  74, 72, 71, 0, 67, 0, 71, 0,  69, 0,  0,  0, 0,  0,  0,  0},
           0.18,
           Wave::Sine};
    return Loop(s);
}

} // namespace

// Stores functions and renders nothing, so listing the names costs no synthesis.
std::vector<Recipe> AllRecipes() {
    std::vector<Recipe> all{
        {"主界面循环", HomeMusic},
        {"游戏内循环", LevelMusic},
        {"放对位置", Right},
        {"放错", Wrong},
        {"烟花音效", Fireworks},
        {"关卡胜利", Victory},
        {"一堆钱币时", Coins},
        {"button click", Click},
        {"PopUp", PopUp},
        {"许多弹窗", Sparkle},
        {"拉霸宝箱选项出现1", [] { return SlotOption(1); }},
        {"拉霸宝箱选项出现2", [] { return SlotOption(2); }},
        {"拉霸转动时音效", SlotSpin},
    };
    // `i` is captured by value because the lambdas run after the loop has ended. Clip names count
    // from 1 and variants from 0: the first name calls PickUp(0).
    for (int i = 1; i <= 3; ++i) {
        all.push_back({"抓人时" + std::to_string(i), [i] { return PickUp(i - 1); }});
        all.push_back({"放下人时" + std::to_string(i), [i] { return PutDown(i - 1); }});
    }
    for (int i = 1; i <= 9; ++i) {
        all.push_back({"speech_" + std::to_string(i), [i] { return Syllable(i, false); }});
        all.push_back({"speech_sound_" + std::to_string(i), [i] { return Syllable(i, true); }});
    }
    return all;
}

} // namespace sounds
