/*
 * Cuts the incoming bytes into frames and noise and judges each finished frame. feed collects a
 * run in frame_ or noise_, with a length counter beside each, and finishFrame or finishNoise turns
 * the run into a record and empties it. A frame may stay open from one call of feed to the next,
 * while noise is closed at the end of each call.
 */
#include "FrameParser.h"

#include <utility>

namespace kiv::sim {
namespace {

constexpr char kStart = '@';
constexpr char kEnd = '\r';

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The value of count hex digits from position at, or -1.
int hexField(const QByteArray& frame, qsizetype at, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = hexValue(frame[at + i]);
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

FrameParser::FrameParser(int device) : FrameParser(QList<int>{device}) {}

FrameParser::FrameParser(const QList<int>& devices) {
    setDevices(devices);
}

void FrameParser::setDevices(const QList<int>& devices) {
    served_.reset();
    for (const int device : devices) {
        // A device number is two hex digits in a frame, so one outside 0 to 255 could not be
        // matched; it is passed over, as set would throw for it.
        if (device >= 0 && device < static_cast<int>(served_.size())) {
            served_.set(static_cast<std::size_t>(device));
        }
    }
}

bool FrameParser::serves(int device) const {
    return device >= 0 && device < static_cast<int>(served_.size()) &&
           served_.test(static_cast<std::size_t>(device));
}

QList<FrameRecord> FrameParser::feed(QByteArrayView bytes) {
    QList<FrameRecord> records;
    for (char c : bytes) {
        // At most one of the two runs is open here. It has to be closed before the "@" is stored,
        // or the new frame would be appended to the old one.
        if (c == kStart) {
            if (noiseLength_ > 0) {
                records.append(finishNoise());
            }
            if (frameLength_ > 0) {
                records.append(finishFrame());
            }
        }
        if (frameLength_ == 0 && c != kStart) {
            // Past kKeptBytes only the counter grows: a run of 1000 bytes keeps 64 and still
            // reports 1000.
            if (noise_.size() < kKeptBytes) {
                noise_.append(c);
            }
            ++noiseLength_;
            continue;
        }
        if (frame_.size() < kKeptBytes) {
            frame_.append(c);
        }
        ++frameLength_;
        if (c == kEnd) {
            records.append(finishFrame());
        }
    }
    if (noiseLength_ > 0) {
        records.append(finishNoise());
    }
    return records;
}

FrameRecord FrameParser::finishNoise() {
    FrameRecord record;
    record.raw = std::exchange(noise_, {});
    record.length = std::exchange(noiseLength_, 0);
    record.verdict = FrameVerdict::Noise;
    return record;
}

FrameRecord FrameParser::finishFrame() {
    FrameRecord record;
    // The counter is tested, not the size of frame_. At 20 bytes nothing has been cut, so judge
    // can use fixed positions; the CR test refuses 20 bytes that were ended by an "@".
    if (frameLength_ == kFrameLength && frame_.endsWith(kEnd)) {
        record = judge();
    } else {
        record.verdict = FrameVerdict::BadLength;
    }
    // This comes after judge, which still reads frame_ and whose result replaces the whole record.
    record.raw = std::exchange(frame_, {});
    record.length = std::exchange(frameLength_, 0);
    return record;
}

FrameRecord FrameParser::judge() const {
    FrameRecord record;
    const int device = hexField(frame_, 1, 2);
    const bool command = frame_[3] == 'W' && frame_[4] == '4';
    const int address = hexField(frame_, 5, 4);
    const int check = hexField(frame_, 17, 2);
    int data[4];
    bool dataOk = true;
    for (int i = 0; i < 4; ++i) {
        data[i] = hexField(frame_, 9 + 2 * i, 2);
        dataOk = dataOk && data[i] >= 0;
    }
    if (device < 0 || !command || address < 0 || check < 0 || !dataOk) {
        record.verdict = FrameVerdict::BadCharacter;
        return record;
    }
    record.device = device;
    record.address = static_cast<std::uint16_t>(address);
    for (int i = 0; i < 4; ++i) {
        record.data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(data[i]);
    }
    std::uint8_t sum = 0;
    // The XOR is over the characters, not the values they spell. Device 01 with address and data
    // all zero gives 0x30 ^ 0x31 ^ 0x57 ^ 0x34 = 0x62, since the twelve "0" cancel in pairs, so
    // the frame ends in "62" and CR.
    for (qsizetype i = 1; i <= 16; ++i) {
        sum ^= static_cast<std::uint8_t>(frame_[i]);
    }
    // The check value is judged before the device, as a damaged frame may carry a wrong device
    // number.
    if (sum != check) {
        record.verdict = FrameVerdict::BadCheck;
    } else if (!serves(device)) {
        record.verdict = FrameVerdict::OtherDevice;
    } else {
        record.verdict = FrameVerdict::Accepted;
    }
    return record;
}

} // namespace kiv::sim
