#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

namespace kiv::sim {

// What the meter made of one run of received bytes.
enum class FrameVerdict {
    Accepted,     // a good write frame for this meter: stored and answered
    OtherDevice,  // a good write frame for another meter on the line: ignored
    BadCheck,     // well formed, but the check value does not match
    BadCharacter, // 20 bytes, but a field holds a character it may not hold
    BadLength,    // from "@" to CR (or to the next "@") is not 20 bytes
    Noise,        // bytes outside any frame
    Lost,         // a good write frame for this meter that came while it was still storing
    Dropped,      // a good write frame for this meter that a fault lost on the line
};

QString verdictName(FrameVerdict verdict);

struct FrameRecord {
    QDateTime time;       // when the last byte arrived; left invalid by the parser
    QByteArray raw;       // the bytes as received, cut after FrameParser::kKeptBytes
    qsizetype length = 0; // how many bytes the run had
    FrameVerdict verdict = FrameVerdict::Noise;
    // Filled for every frame whose characters could be read (Accepted,
    // OtherDevice, BadCheck).
    int device = -1;
    std::uint16_t address = 0;
    std::array<std::uint8_t, 4> data{};
};

// One line of the frame log: time, raw bytes with control and non-ASCII bytes
// escaped, verdict.
QString describeFrame(const FrameRecord& record);

// Raw bytes as printable text: CR as <CR>, other unprintable bytes as <XX>.
QString printableBytes(const QByteArray& bytes);

} // namespace kiv::sim
