#include "GlyphTransfer.h"

#include "DeviceNumberSource.h"
#include "Dialogs.h"
#include "FontRecords.h"
#include "GlyphArrangement.h"
#include "HexText.h"
#include "TextRules.h"

#include <QFile>
#include <algorithm>

namespace kiv {
namespace {

const QString kOutOfRange = QStringLiteral("输入数值超越范围！");

// Reads exactly size bytes at position; anything less is a failed read.
bool readRecord(QFile& file, std::int64_t position, std::span<std::uint8_t> area) {
    if (!file.seek(position)) {
        return false;
    }
    QByteArray record = file.read(static_cast<qint64>(area.size()));
    if (record.size() != static_cast<qsizetype>(area.size())) {
        return false;
    }
    std::copy(record.begin(), record.end(), area.begin());
    return true;
}

} // namespace

GlyphTransfer::GlyphTransfer(Dialogs& dialogs, const DeviceNumberSource& deviceNumber,
                             FontFolder fonts)
    : dialogs_(dialogs), deviceNumber_(deviceNumber), fonts_(std::move(fonts)) {}

void GlyphTransfer::showError(const QString& text) {
    dialogs_.message(text, kMessageCaption, MessageIcon::Error);
}

bool GlyphTransfer::FormatHexWord(std::int32_t value, QByteArray& result) {
    auto text = hexWordText(value);
    if (!text) {
        showError(kOutOfRange);
        return false;
    }
    result = *text;
    return true;
}

bool GlyphTransfer::OffsetHexAddress(const QByteArray& addressText, std::int32_t offset,
                                     QByteArray& result) {
    return FormatHexWord(addressValue(addressText) + offset, result);
}

void GlyphTransfer::BuildWriteFrame(const QByteArray& addressText,
                                    const std::array<std::uint8_t, 4>& data) {
    requireAddressText(addressText);
    auto frame = buffer_.frameArea();
    std::fill(frame.begin(), frame.end(), std::uint8_t{4});
    frame[0] = '@';
    const int device = toInteger(deviceNumber_.deviceNumberText());
    for (int k = 2; k >= 1; --k) {
        const auto digit = hexDigitChar(hexDigitValue(device, k));
        if (!digit) {
            showError(kOutOfRange);
            return;
        }
        frame[static_cast<std::size_t>(3 - k)] = static_cast<std::uint8_t>(*digit);
    }
    frame[3] = 'W';
    frame[4] = '4';
    for (std::size_t i = 0; i < 4; ++i) {
        frame[5 + i] = static_cast<std::uint8_t>(addressText[static_cast<qsizetype>(i)]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        frame[9 + 2 * i] = static_cast<std::uint8_t>(*hexDigitChar(data[i] >> 4));
        frame[10 + 2 * i] = static_cast<std::uint8_t>(*hexDigitChar(data[i] & 0x0F));
    }
    std::uint8_t check = 0;
    for (std::size_t i = 1; i <= 16; ++i) {
        check ^= frame[i];
    }
    frame[17] = static_cast<std::uint8_t>(*hexDigitChar(check >> 4));
    frame[18] = static_cast<std::uint8_t>(*hexDigitChar(check & 0x0F));
    frame[19] = 0x0D;
}

bool GlyphTransfer::LoadHanziGlyph(const QByteArray& characterText) {
    QFile file(fonts_.hanziFile());
    if (!file.open(QIODevice::ReadOnly)) {
        showError(QStringLiteral("无法打开汉字点阵文件!"));
        return false;
    }
    const auto lead = static_cast<std::uint8_t>(characterText.size() > 0 ? characterText[0] : 0);
    const auto trail = static_cast<std::uint8_t>(characterText.size() > 1 ? characterText[1] : 0);
    if (lead == 10 || lead == 255) {
        showError(QStringLiteral("取汉字时出错!!"));
        return false;
    }
    if (!readRecord(file, hanziReadPosition(lead, trail), buffer_.hanziArea())) {
        showError(QStringLiteral("无法读取汉字点阵!汉字点阵文件可能被破坏!"));
        return false;
    }
    return true;
}

bool GlyphTransfer::LoadAsciiGlyph(std::uint8_t code) {
    QFile file(fonts_.asciiFile());
    if (!file.open(QIODevice::ReadOnly)) {
        showError(QStringLiteral("无法打开英文点阵文件!"));
        return false;
    }
    if (!readRecord(file, std::int64_t{code} * kAsciiRecordSize, buffer_.asciiArea())) {
        showError(QStringLiteral("无法读取字母点阵!汉字点阵文件可能被破坏!"));
        return false;
    }
    return true;
}

void GlyphTransfer::ArrangeHanziGlyph(const QByteArray& model, const QByteArray& direction) {
    arrangeHanzi(buffer_.hanziArea(), model, direction);
}

void GlyphTransfer::ArrangeAsciiGlyph(const QByteArray& model) {
    arrangeAscii(buffer_.asciiArea(), model);
}

} // namespace kiv
