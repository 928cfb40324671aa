#include "SilentDialogs.h"
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "glyph/fonts/FontFolder.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// The generated fonts of the build, unless KIVMETER_FONT_DIR names others.
FontFolder benchFonts() {
    const QString configured = qEnvironmentVariable("KIVMETER_FONT_DIR");
    return FontFolder(configured.isEmpty() ? QStringLiteral(KIVMETER_BENCH_FONT_DIR) : configured);
}

// One transfer per benchmark, with the device number a run would use.
class Bench {
public:
    Bench() : device_(QStringLiteral("1")), transfer_(dialogs_, device_, benchFonts()) {}

    GlyphTransfer& transfer() { return transfer_; }

    // Fails the benchmark when the work showed a message (a missing font, a
    // bad record): it would have timed an error path.
    void check(benchmark::State& state) {
        if (dialogs_.messages > 0) {
            state.SkipWithError("a message was shown: the fonts are missing or damaged");
        }
    }

private:
    bench::SilentDialogs dialogs_;
    FixedDeviceNumber device_;
    GlyphTransfer transfer_;
};

const QByteArray kHanzi("\xD2\xC7"); // 仪 in GB2312

void LoadHanziGlyph(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.transfer().LoadHanziGlyph(kHanzi));
    }
    b.check(state);
}
BENCHMARK(LoadHanziGlyph);

void LoadAsciiGlyph(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.transfer().LoadAsciiGlyph('k'));
    }
    b.check(state);
}
BENCHMARK(LoadAsciiGlyph);

// The arrangement works in place; its cost does not depend on the bytes.
void ArrangeHanziGlyph(benchmark::State& state, DisplayModel model, GlyphDirection direction) {
    Bench b;
    b.transfer().LoadHanziGlyph(kHanzi);
    for (auto _ : state) {
        b.transfer().ArrangeHanziGlyph(model, direction);
        benchmark::DoNotOptimize(b.transfer().workBuffer().bytes().data());
    }
    b.check(state);
}
BENCHMARK_CAPTURE(ArrangeHanziGlyph, r_vfd_lr, DisplayModel::r_vfd, GlyphDirection::lr);
BENCHMARK_CAPTURE(ArrangeHanziGlyph, r_vfd_ud, DisplayModel::r_vfd, GlyphDirection::ud);
BENCHMARK_CAPTURE(ArrangeHanziGlyph, c_vfd, DisplayModel::c_vfd, GlyphDirection::lr);

void ArrangeAsciiGlyph(benchmark::State& state, DisplayModel model) {
    Bench b;
    b.transfer().LoadAsciiGlyph('k');
    for (auto _ : state) {
        b.transfer().ArrangeAsciiGlyph(model);
        benchmark::DoNotOptimize(b.transfer().workBuffer().bytes().data());
    }
    b.check(state);
}
BENCHMARK_CAPTURE(ArrangeAsciiGlyph, r_vfd, DisplayModel::r_vfd);
BENCHMARK_CAPTURE(ArrangeAsciiGlyph, c_vfd, DisplayModel::c_vfd);

void BuildWriteFrame(benchmark::State& state) {
    Bench b;
    const std::array<std::uint8_t, 4> data{0x00, 0xFF, 0x10, 0x20};
    for (auto _ : state) {
        b.transfer().BuildWriteFrame("0100H", data);
        benchmark::DoNotOptimize(b.transfer().workBuffer().bytes().data());
    }
    b.check(state);
}
BENCHMARK(BuildWriteFrame);

// The frames of one hanzi cell as the sender makes them: eight frames of four
// glyph bytes, the address stepped by 4 after each.
void BuildHanziCellFrames(benchmark::State& state) {
    Bench b;
    b.transfer().LoadHanziGlyph(kHanzi);
    for (auto _ : state) {
        QByteArray address("0100H");
        const auto glyph = b.transfer().workBuffer().hanziArea();
        for (std::size_t frame = 0; frame < 8; ++frame) {
            const std::array<std::uint8_t, 4> data{glyph[4 * frame], glyph[4 * frame + 1],
                                                   glyph[4 * frame + 2], glyph[4 * frame + 3]};
            b.transfer().BuildWriteFrame(address, data);
            b.transfer().OffsetHexAddress(address, 4, address);
        }
        benchmark::DoNotOptimize(b.transfer().workBuffer().bytes().data());
    }
    b.check(state);
}
BENCHMARK(BuildHanziCellFrames);

} // namespace

BENCHMARK_MAIN();
