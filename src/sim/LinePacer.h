#pragma once

namespace kiv::sim {

// One direction of a serial line that carries a byte per character time: a
// byte handed to the line is through it one character time after the line
// is free, and the line is free again once that byte is through. Times are
// milliseconds on any clock the caller keeps.
class LinePacer {
public:
    // 0: a line without time, on which every byte is through as it is handed over.
    explicit LinePacer(double characterMs = 0) : characterMs_(characterMs) {}

    bool paced() const { return characterMs_ > 0; }
    double characterMs() const { return characterMs_; }

    // When a byte handed over at atMs is through.
    double through(double atMs);
    // A new line: nothing is on its way.
    void reset() { freeAtMs_ = 0; }

private:
    double characterMs_;
    double freeAtMs_ = 0;
};

} // namespace kiv::sim
