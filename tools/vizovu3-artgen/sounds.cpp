#include "sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace artgen {

namespace {

constexpr int kRate = 22050;

// A mono sound being synthesised, samples in -1..1.
class Track {
public:
    explicit Track(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0) {}

    // A tone with a few harmonics and an attack/decay envelope.
    void tone(double start, double length, double freq, double volume, double decay = 6.0,
              std::initializer_list<double> harmonics = {1.0, 0.35, 0.12}, double glideTo = 0) {
        const std::size_t first = static_cast<std::size_t>(start * kRate);
        const std::size_t count = static_cast<std::size_t>(length * kRate);
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const double t = i / double(kRate);
            const double f = glideTo > 0 ? freq + (glideTo - freq) * (t / length) : freq;
            phase += 2 * M_PI * f / kRate;
            double v = 0;
            int k = 1;
            for (double h : harmonics)
                v += h * std::sin(phase * k++);
            const double attack = std::min(1.0, t / 0.005);
            const double release = std::min(1.0, (length - t) / 0.01);
            samples_[first + i] += volume * v * attack * release * std::exp(-decay * t);
        }
    }

    // Filtered noise: `brightness` 0..1 (1 = white).
    void noise(double start, double length, double volume, double brightness, double decay,
               std::uint32_t seed) {
        const std::size_t first = static_cast<std::size_t>(start * kRate);
        const std::size_t count = static_cast<std::size_t>(length * kRate);
        double low = 0;
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double white = ((seed >> 9) / 4194304.0) * 2 - 1;
            low += (white - low) * brightness;
            const double t = i / double(kRate);
            const double attack = std::min(1.0, t / 0.002);
            samples_[first + i] += volume * low * attack * std::exp(-decay * t);
        }
    }

    std::vector<std::uint8_t> wav() const {
        double peak = 1e-9;
        for (double s : samples_)
            peak = std::max(peak, std::abs(s));
        const double gain = 0.85 / peak;
        std::vector<std::uint8_t> out;
        auto put32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        auto put16 = [&](std::uint16_t v) {
            out.push_back(static_cast<std::uint8_t>(v));
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
        out.insert(out.end(), {'R', 'I', 'F', 'F'});
        put32(36 + dataBytes);
        out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
        put32(16);
        put16(1);
        put16(1);
        put32(kRate);
        put32(kRate * 2);
        put16(2);
        put16(16);
        out.insert(out.end(), {'d', 'a', 't', 'a'});
        put32(dataBytes);
        for (double s : samples_) {
            const auto v =
                static_cast<std::int16_t>(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767));
            put16(static_cast<std::uint16_t>(v));
        }
        return out;
    }

private:
    std::vector<double> samples_;
};

double Note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Brass-like fanfare notes: (start beat, length beats, midi note).
void Fanfare(Track& t, std::initializer_list<std::array<double, 3>> notes, double beat) {
    for (const auto& n : notes) {
        t.tone(n[0] * beat, n[1] * beat + 0.05, Note(static_cast<int>(n[2])), 0.5, 1.5,
               {1.0, 0.6, 0.45, 0.3, 0.15});
        t.tone(n[0] * beat, n[1] * beat + 0.05, Note(static_cast<int>(n[2]) - 12), 0.25, 1.5,
               {1.0, 0.4});
    }
}

// --- MIDI ---------------------------------------------------------------------

class MidiTrack {
public:
    void event(std::uint32_t tick, std::vector<std::uint8_t> bytes) {
        events_.push_back({tick, order_++, std::move(bytes)});
    }
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
        event(tick, {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
                     static_cast<std::uint8_t>(velocity)});
        event(tick + length,
              {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0});
    }
    std::vector<std::uint8_t> bytes(std::uint32_t endTick) {
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            if (a.tick != b.tick)
                return a.tick < b.tick;
            // Note-offs before note-ons at the same tick.
            const bool aOff = (a.data[0] & 0xF0) == 0x80, bOff = (b.data[0] & 0xF0) == 0x80;
            if (aOff != bOff)
                return aOff;
            return a.order < b.order;
        });
        std::vector<std::uint8_t> out;
        std::uint32_t last = 0;
        auto delta = [&](std::uint32_t d) {
            std::uint8_t buf[5];
            int n = 0;
            buf[n++] = d & 0x7F;
            while (d >>= 7)
                buf[n++] = static_cast<std::uint8_t>(0x80 | (d & 0x7F));
            while (n)
                out.push_back(buf[--n]);
        };
        for (const Event& e : events_) {
            delta(e.tick - last);
            last = e.tick;
            out.insert(out.end(), e.data.begin(), e.data.end());
        }
        delta(endTick > last ? endTick - last : 0);
        out.insert(out.end(), {0xFF, 0x2F, 0x00});
        return out;
    }

private:
    struct Event {
        std::uint32_t tick;
        int order;
        std::vector<std::uint8_t> data;
    };
    std::vector<Event> events_;
    int order_ = 0;
};

// An original waltz-like tune in C major, 32 bars of 4/4 at 128 beats a
// minute (one minute), ending on the tonic so it loops cleanly.
std::vector<std::uint8_t> MenuSong() {
    constexpr std::uint32_t q = 480; // ticks per quarter note
    MidiTrack t;
    const std::uint32_t tempo = 60000000 / 128;
    t.event(0, {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(tempo >> 16),
                static_cast<std::uint8_t>(tempo >> 8), static_cast<std::uint8_t>(tempo)});
    t.event(0, {0xFF, 0x58, 0x04, 4, 2, 24, 8});
    t.event(0, {0xC0, 0});  // melody: piano
    t.event(0, {0xC1, 48}); // chords: strings
    t.event(0, {0xC2, 32}); // bass: acoustic bass
    t.event(0, {0xC9, 0});
    // Chord roots per bar (C Am F G / C Em F G / Am F C G / F G C C), twice.
    const int progression[16] = {60, 57, 53, 55, 60, 52, 53, 55, 57, 53, 60, 55, 53, 55, 60, 60};
    const bool minor[16] = {false, true,  false, false, false, true,  false, false,
                            true,  false, false, false, false, false, false, false};
    // Melody patterns: scale steps above the chord root per eighth note.
    const int patterns[4][8] = {{12, 16, 19, 16, 14, 12, 14, 16},
                                {19, 17, 16, 14, 16, 12, 7, 12},
                                {16, 19, 24, 19, 21, 19, 16, 14},
                                {12, 14, 16, 19, 16, 14, 12, -1}};
    for (int bar = 0; bar < 32; ++bar) {
        const int b = bar % 16;
        const int root = progression[b];
        const std::uint32_t start = static_cast<std::uint32_t>(bar) * 4 * q;
        const int third = minor[b] ? 3 : 4;
        // Chord: a sustained triad.
        for (int interval : {0, third, 7})
            t.note(start, 4 * q - 20, 1, root + interval - 12, 52);
        // Bass: root and fifth.
        t.note(start, 2 * q - 20, 2, root - 24, 80);
        t.note(start + 2 * q, 2 * q - 20, 2, root - 17, 72);
        // Melody, with the last bar of each half resolving to a long tonic.
        if (b == 15) {
            t.note(start, 4 * q - 40, 0, 72, 90);
        } else {
            const int* pat = patterns[(bar / 2 + (bar >= 16 ? 1 : 0)) % 4];
            for (int e = 0; e < 8; ++e) {
                if (pat[e] < 0)
                    continue;
                int key = root + pat[e];
                if (minor[b] && (pat[e] % 12 == 4))
                    key -= 1; // minor third over minor chords
                while (key > 84)
                    key -= 12;
                t.note(start + static_cast<std::uint32_t>(e) * q / 2, q / 2 - 30, 0, key,
                       e % 2 ? 78 : 95);
            }
        }
        // Soft hi-hat on the beats, a kick on 1 and 3.
        for (int beat = 0; beat < 4; ++beat) {
            t.note(start + static_cast<std::uint32_t>(beat) * q, q / 4, 9, 42, 40);
            if (beat % 2 == 0)
                t.note(start + static_cast<std::uint32_t>(beat) * q, q / 4, 9, 36, 60);
        }
    }
    const std::vector<std::uint8_t> body = t.bytes(32 * 4 * q);
    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd',    0,        0,   0,   6,   0,
                                     0,   0,   1,   q >> 8, q & 0xFF, 'M', 'T', 'r', 'k'};
    const auto size = static_cast<std::uint32_t>(body.size());
    out.push_back(static_cast<std::uint8_t>(size >> 24));
    out.push_back(static_cast<std::uint8_t>(size >> 16));
    out.push_back(static_cast<std::uint8_t>(size >> 8));
    out.push_back(static_cast<std::uint8_t>(size));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace

void GenerateSounds(Output& out) {
    auto save = [&](const char* name, const Track& t) { out.rcdata(name, ".wav", t.wav()); };
    {
        Track t(0.45); // card chosen: bright two-partial chime
        t.tone(0, 0.45, Note(88), 0.5, 9, {1.0, 0.0, 0.25, 0.0, 0.08});
        t.tone(0.06, 0.39, Note(95), 0.3, 10, {1.0, 0.0, 0.2});
        save("SDing00", t);
    }
    {
        Track t(0.4); // card un-chosen: the same chime falling
        t.tone(0, 0.4, Note(91), 0.4, 10, {1.0, 0.0, 0.25});
        t.tone(0.05, 0.35, Note(84), 0.4, 10, {1.0, 0.0, 0.2});
        save("SDing0N", t);
    }
    {
        Track t(0.08); // timer tick
        t.noise(0, 0.03, 0.6, 0.9, 120, 3);
        t.tone(0, 0.06, 2000, 0.4, 60, {1.0});
        save("STimerA", t);
    }
    {
        Track t(0.08); // timer tock
        t.noise(0, 0.03, 0.6, 0.6, 120, 4);
        t.tone(0, 0.06, 1300, 0.4, 60, {1.0});
        save("STimerB", t);
    }
    {
        Track t(0.35); // pass: a soft low knock
        t.tone(0, 0.3, 180, 0.7, 18, {1.0, 0.3}, 120);
        t.noise(0, 0.08, 0.25, 0.15, 40, 5);
        save("WDiPass", t);
    }
    {
        Track t(0.25); // card moved: a slap
        t.noise(0, 0.22, 1.0, 0.55, 28, 6);
        t.tone(0, 0.08, 140, 0.4, 40, {1.0});
        save("WHodsDo", t);
    }
    {
        Track t(1.1); // deal: a riffle of cards
        for (int i = 0; i < 18; ++i)
            t.noise(i * 0.055, 0.05, 0.6 + 0.3 * ((i * 7) % 5) / 5.0, 0.7, 70,
                    100 + static_cast<std::uint32_t>(i));
        t.noise(1.0, 0.1, 0.8, 0.4, 30, 99);
        save("WTasoKo", t);
    }
    {
        Track t(0.5); // refused: a buzz
        t.tone(0, 0.45, 110, 0.6, 2, {1.0, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3});
        t.tone(0, 0.45, 116, 0.4, 2, {1.0, 0.8, 0.6});
        save("WWrongs", t);
    }
    {
        Track t(0.35); // a question opens: a rising pop
        t.tone(0, 0.3, 400, 0.6, 8, {1.0, 0.2}, 900);
        save("WOpenFo", t);
    }
    {
        Track t(0.7); // message arrived: two-note bell
        t.tone(0, 0.5, Note(79), 0.5, 5, {1.0, 0.0, 0.3, 0.0, 0.1});
        t.tone(0.18, 0.52, Note(84), 0.5, 5, {1.0, 0.0, 0.3, 0.0, 0.1});
        save("WToMenK", t);
    }
    const double beat = 0.16;
    {
        Track t(1.2); // deal won first: short fanfare
        Fanfare(t, {{0, 1, 67}, {1, 1, 72}, {2, 1, 76}, {3, 3, 79}}, beat);
        save("WKoGutX", t);
    }
    {
        Track t(1.0); // deal finished second: neutral two notes
        Fanfare(t, {{0, 1.5, 72}, {2, 3, 72}}, beat);
        t.tone(2 * beat, 3 * beat, Note(67), 0.3, 2, {1.0, 0.3});
        save("WNichya", t);
    }
    {
        Track t(1.4); // deal finished last: falling minor
        Fanfare(t, {{0, 1.5, 67}, {1.5, 1.5, 63}, {3, 4, 60}}, beat * 1.2);
        save("WKoBadX", t);
    }
    {
        Track t(2.2); // game won: full fanfare
        Fanfare(t,
                {{0, 0.5, 67},
                 {0.5, 0.5, 67},
                 {1, 0.5, 67},
                 {1.5, 1.5, 72},
                 {3, 1, 67},
                 {4, 1, 72},
                 {5, 5, 76}},
                beat);
        t.tone(5 * beat, 5 * beat, Note(72), 0.3, 1.2, {1.0, 0.5, 0.3});
        t.tone(5 * beat, 5 * beat, Note(79), 0.3, 1.2, {1.0, 0.5, 0.3});
        save("WKoGood", t);
    }
    {
        Track t(2.4); // game lost: sad cadence
        for (const auto& [s, n] :
             std::initializer_list<std::pair<double, int>>{{0, 69}, {0.45, 65}, {0.9, 64}}) {
            t.tone(s, 0.5, Note(n), 0.45, 2.5, {1.0, 0.4, 0.2});
        }
        t.tone(1.35, 1.0, Note(57), 0.45, 1.6, {1.0, 0.4, 0.2});
        t.tone(1.35, 1.0, Note(60), 0.3, 1.6, {1.0, 0.4});
        t.tone(1.35, 1.0, Note(64), 0.3, 1.6, {1.0, 0.4});
        save("WKoBads", t);
    }
    {
        Track t(3.0); // best cycle result: long fanfare with a chord
        Fanfare(t,
                {{0, 1, 60},
                 {1, 1, 64},
                 {2, 1, 67},
                 {3, 1, 72},
                 {4, 0.5, 67},
                 {4.5, 0.5, 72},
                 {5, 1, 76},
                 {6, 1, 79},
                 {7, 8, 84}},
                beat);
        for (int n : {72, 76, 79})
            t.tone(7 * beat, 8 * beat, Note(n), 0.25, 1.0, {1.0, 0.5, 0.3});
        save("WFiBest", t);
    }
    {
        Track t(2.0); // good cycle result
        Fanfare(t, {{0, 1, 64}, {1, 1, 67}, {2, 1, 72}, {3, 1, 71}, {4, 5, 72}}, beat);
        save("WFiGood", t);
    }
    {
        Track t(2.6); // bad cycle result: slow descending minor line
        const int line[5] = {72, 70, 68, 67, 60};
        for (int i = 0; i < 5; ++i)
            t.tone(i * 0.42, i == 4 ? 1.0 : 0.45, Note(line[i]), 0.45, 2.0, {1.0, 0.5, 0.25});
        save("WFiBads", t);
    }
    out.rcdata("MidiSong", ".mid", MenuSong());
}

} // namespace artgen
