#include "FuzzCheck.h"
#include "sim/FrameParser.h"

#include <cstdint>
#include <cstdlib>

using kiv::fuzz::require;

using kiv::sim::FrameParser;
using kiv::sim::FrameRecord;
using kiv::sim::FrameVerdict;

namespace {

void checkRecord(const FrameRecord& r) {
    require(r.length > 0);
    require(r.raw.size() <= FrameParser::kKeptBytes);
    require(r.raw.size() == std::min(r.length, FrameParser::kKeptBytes));
    if (r.verdict != FrameVerdict::Noise) {
        require(r.raw.startsWith('@'));
    }
    if (r.verdict == FrameVerdict::Accepted || r.verdict == FrameVerdict::OtherDevice ||
        r.verdict == FrameVerdict::BadCheck || r.verdict == FrameVerdict::BadCharacter) {
        require(r.length == FrameParser::kFrameLength && r.raw.endsWith('\r'));
    }
}

QList<FrameRecord> framesOnly(const QList<FrameRecord>& records) {
    QList<FrameRecord> frames;
    for (const FrameRecord& r : records) {
        if (r.verdict != FrameVerdict::Noise) {
            frames.append(r);
        }
    }
    return frames;
}

bool same(const FrameRecord& a, const FrameRecord& b) {
    return a.raw == b.raw && a.length == b.length && a.verdict == b.verdict &&
           a.device == b.device && a.address == b.address && a.data == b.data;
}

} // namespace

// The first byte is the meter's device number, the second the size of the
// pieces in which the rest arrives. However the bytes are cut, the frames found
// must be the same, and every byte must be accounted for exactly once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int device = data[0];
    const std::size_t piece = data[1] % 32 + 1;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 2),
                               static_cast<qsizetype>(size - 2));

    FrameParser whole(device);
    const QList<FrameRecord> all = whole.feed(bytes);

    FrameParser cut(device);
    QList<FrameRecord> pieces;
    for (qsizetype at = 0; at < bytes.size(); at += static_cast<qsizetype>(piece)) {
        pieces.append(cut.feed(bytes.sliced(at, std::min<qsizetype>(piece, bytes.size() - at))));
    }

    qsizetype counted = 0;
    for (const FrameRecord& r : all) {
        checkRecord(r);
        counted += r.length;
    }
    for (const FrameRecord& r : pieces) {
        checkRecord(r);
    }
    require(whole.inFrame() == cut.inFrame());
    // Bytes of a frame still open are not reported yet.
    require(whole.inFrame() ? counted < bytes.size() : counted == bytes.size());

    const QList<FrameRecord> a = framesOnly(all);
    const QList<FrameRecord> b = framesOnly(pieces);
    require(a.size() == b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        require(same(a[i], b[i]));
    }
    return 0;
}
