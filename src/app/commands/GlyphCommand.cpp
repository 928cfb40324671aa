/*
 * Prints each character of a text twice, first as its font bytes stand and then as a panel model
 * wants them, so that the two can be compared by eye. The command checks its options and text,
 * builds one transfer object on the chosen font folder, and then walks the text character by
 * character. Each character is loaded into the transfer's work buffer, printed, arranged in that
 * same buffer and printed again, so the order of these steps matters. A character that cannot be
 * loaded turns the exit status to 1 while the rest are still shown.
 */
#include "Commands.h"
#include "app/cli/ArgumentText.h"
#include "app/cli/CommandOptions.h"
#include "app/cli/TerminalDialogs.h"
#include "app/settings/AppSettings.h"
#include "common/Gb2312.h"
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "glyph/fonts/FontFolder.h"
#include "glyph/fonts/FontRecords.h"
#include "run/FieldCheck.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <span>

namespace kiv {
namespace {

// Two upper-case digits for each byte, padded with a zero: the bytes 10 and 176 give "0A B0".
QString hexBytes(std::span<const std::uint8_t> bytes) {
    QStringList parts;
    for (std::uint8_t b : bytes) {
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    return parts.join(u' ');
}

// The flag says which end of the byte is drawn leftmost: 0x03 gives "......##" when it is false
// and "##......" when it is true.
QString bits(std::uint8_t byte, bool lowBitFirst) {
    QString row;
    for (int i = 0; i < 8; ++i) {
        const int bit = lowBitFirst ? i : 7 - i;
        row += ((byte >> bit) & 1) ? u'#' : u'.';
    }
    return row;
}

// The size of the glyph must be a multiple of bytesPerRow, since the inner loop reads a whole row
// without checking the end. A 32-byte hanzi at 2 bytes a row gives 16 lines of 16 dots.
void printRows(QTextStream& out, std::span<const std::uint8_t> glyph, int bytesPerRow) {
    for (std::size_t r = 0; r < glyph.size(); r += static_cast<std::size_t>(bytesPerRow)) {
        out << "    ";
        for (int b = 0; b < bytesPerRow; ++b) {
            out << bits(glyph[r + static_cast<std::size_t>(b)], false);
        }
        out << "\n";
    }
}

// Column-form bytes printed as columns: each byte stands upright, bit 0 on top.
void printColumns(QTextStream& out, std::span<const std::uint8_t> glyph) {
    // Steps by whole blocks of eight bytes, so the size must be a multiple of eight: 32 bytes give
    // four blocks, headed 0 to 7, 8 to 15, 16 to 23 and 24 to 31.
    for (std::size_t block = 0; block < glyph.size(); block += 8) {
        out << "    "
            << QCoreApplication::translate("GlyphCommand", "bytes %1 to %2:")
                   .arg(QString::number(block), QString::number(block + 7))
            << "\n";
        for (int bit = 0; bit < 8; ++bit) {
            out << "      ";
            for (std::size_t j = 0; j < 8; ++j) {
                // One printed line takes the same bit from eight neighbouring bytes, which is what
                // sets each byte upright.
                out << (((glyph[block + j] >> bit) & 1) ? '#' : '.');
            }
            out << "\n";
        }
    }
}

// What one character cell looks like, read and arranged.
int showCharacter(QTextStream& out, GlyphTransfer& transfer, const QByteArray& character,
                  DisplayModel model, GlyphDirection direction) {
    const FontFolder& fonts = transfer.fontFolder();
    // The length alone decides the kind: two bytes are a hanzi, anything else is treated as one
    // ASCII byte. The caller cuts the text accordingly.
    const bool hanzi = character.size() == 2;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(character.constData());
    if (hanzi) {
        // The number under the folder's record order is compared with the one under
        // RecordOrder::Own. The heading therefore speaks of remapping only where this very
        // character moves, not whenever the folder uses another order.
        const std::int64_t record = hanziRecordNumber(bytes[0], bytes[1], fonts.recordOrder());
        out << "\n"
            << (record == hanziRecordNumber(bytes[0], bytes[1], RecordOrder::Own)
                    ? QCoreApplication::translate("GlyphCommand",
                                                  "%1  GB2312 %2, hzk16 record %3 (its own record)")
                    : QCoreApplication::translate("GlyphCommand",
                                                  "%1  GB2312 %2, hzk16 record %3 (remapped as the "
                                                  "old font files need)"))
                   .arg(Gb2312::decode(character), hexBytes(std::span(bytes, 2)),
                        QString::number(record))
            << "\n";
    } else {
        out << "\n"
            << QCoreApplication::translate("GlyphCommand", "'%1'  code %2, asc16 record %3")
                   .arg(Gb2312::decode(character), hexBytes(std::span(bytes, 1)),
                        QString::number(bytes[0]))
            << "\n";
    }
    // The stream buffers its text. Flushing puts the heading out before the load, so that a
    // message written by other means meanwhile cannot appear ahead of it.
    out.flush();
    const bool read =
        hanzi ? transfer.LoadHanziGlyph(character) : transfer.LoadAsciiGlyph(bytes[0]);
    if (!read) {
        return 1;
    }
    // The span views the transfer's own buffer and copies nothing. Arranging changes the bytes
    // under it, so the "as read" rows have to be printed first.
    WorkBuffer& buffer = transfer.workBuffer();
    const std::span<std::uint8_t> area = hanzi ? std::span<std::uint8_t>(buffer.hanziArea())
                                               : std::span<std::uint8_t>(buffer.asciiArea());
    out << "  "
        << (hanzi ? QCoreApplication::translate("GlyphCommand", "as read (16x16, row bytes):")
                  : QCoreApplication::translate("GlyphCommand", "as read (8x16, row bytes):"))
        << "\n";
    printRows(out, area, hanzi ? 2 : 1);
    // The direction is added only for a hanzi on r_vfd; in the other cases the label is the bare
    // model code.
    QByteArray how = modelCode(model);
    if (hanzi) {
        transfer.ArrangeHanziGlyph(model, direction);
        if (model == DisplayModel::r_vfd) {
            how += direction == GlyphDirection::lr ? " lr" : " ud";
        }
    } else {
        transfer.ArrangeAsciiGlyph(model);
    }
    out << "  "
        << QCoreApplication::translate("GlyphCommand", "arranged for %1: %2")
               .arg(QString::fromLatin1(how), hexBytes(area))
        << "\n";
    // For r_vfd the arranged bytes are columns, so they are drawn upright. Otherwise one byte goes
    // on a line, which makes 32 lines for a hanzi.
    if (model == DisplayModel::r_vfd) {
        printColumns(out, area);
    } else {
        printRows(out, area, 1);
    }
    return 0;
}

// Bad input leaves by a thrown UsageError before any glyph is printed; after that only the status
// tells of failure.
int glyph(int argc, char** argv) {
    CommandOptions o(
        QStringLiteral("glyph"), QCoreApplication::translate("GlyphCommand", "TEXT [options]"),
        QCoreApplication::translate("GlyphCommand",
                                    "Shows the glyph of each character of TEXT as read from the "
                                    "font files and as arranged for a panel model, the bytes that "
                                    "the write frames carry."));
    o.addPositional(QStringLiteral("TEXT"),
                    QCoreApplication::translate("GlyphCommand", "the characters to show"));
    o.add(QStringLiteral("model"),
          QCoreApplication::translate("GlyphCommand", "panel model: r_vfd or c_vfd (r_vfd)"),
          QStringLiteral("MODEL"), QStringLiteral("r_vfd"));
    o.add(QStringLiteral("direction"),
          QCoreApplication::translate("GlyphCommand",
                                      "hanzi direction on r_vfd: lr (a name) or ud (a unit) (lr)"),
          QStringLiteral("DIR"), QStringLiteral("lr"));
    o.add(QStringLiteral("font-dir"),
          QCoreApplication::translate("GlyphCommand", "folder holding hzk16 and asc16"),
          QStringLiteral("DIR"));
    o.add(QStringLiteral("text-encoding"),
          QCoreApplication::translate(
              "GlyphCommand", "encoding of TEXT: the locale's by default, gb2312 for raw bytes"),
          QStringLiteral("ENC"));
    // A value here means that parsing has already settled the outcome, so its status is returned
    // at once.
    if (const auto done = o.parse(commandArguments(argc, argv))) {
        return *done;
    }
    if (o.positionals().size() != 1) {
        throw UsageError(QCoreApplication::translate("GlyphCommand", "give exactly one TEXT"));
    }
    const DisplayModel model = o.model(QStringLiteral("model"), CommandOptions::Models::Vfd);
    const GlyphDirection direction = o.oneOf<GlyphDirection>(
        QStringLiteral("direction"),
        {{QStringLiteral("lr"), GlyphDirection::lr}, {QStringLiteral("ud"), GlyphDirection::ud}});
    // TEXT is fetched again from argv as bytes, because the parsed options hold it as decoded
    // text. The names listed are the four options above that take a value; an option added there
    // belongs here too, or its value could be mistaken for TEXT.
    const QList<QByteArray> raw =
        rawPositionals(argc, argv,
                       {QStringLiteral("model"), QStringLiteral("direction"),
                        QStringLiteral("font-dir"), QStringLiteral("text-encoding")});
    QString error;
    const auto text =
        argumentToGb2312(raw.value(0).constData(), o.value(QStringLiteral("text-encoding")), error);
    if (!text) {
        throw UsageError(error);
    }
    // Refused as send refuses it: a code outside the table has no record of
    // its own, and whatever stands there would pass for its glyph. The length
    // and the cell classes bind a field, not this view.
    if (const auto fault = FieldCheck::textFault(FieldKind::Name, *text);
        fault && fault->kind == FieldCheck::TextFault::Kind::NotGb2312) {
        throw UsageError(fault->detail);
    }

    // Declared before the transfer that is built on them, so the dialogs and the device number are
    // destroyed after it.
    TerminalDialogs dialogs;
    FixedDeviceNumber device(QStringLiteral("1"));
    GlyphTransfer transfer(
        dialogs, device, FontFolder(AppSettings().fontFolder(o.value(QStringLiteral("font-dir")))));
    QTextStream out(stdout);
    const FontFolder& fonts = transfer.fontFolder();
    out << QCoreApplication::translate("GlyphCommand", "font folder: %1, %2")
               .arg(fonts.path(), fonts.recordOrderSummary())
        << "\n";
    int status = 0;
    // A byte of 160 or more starts a pair if another byte follows: B0 A1 41 is cut into B0 A1 and
    // then 41. The test for a following byte keeps the second one within the text.
    for (qsizetype i = 0; i < text->size();) {
        const bool hanzi = static_cast<std::uint8_t>(text->at(i)) >= 160 && i + 1 < text->size();
        const QByteArray character = text->mid(i, hanzi ? 2 : 1);
        // The maximum keeps an earlier 1 when later characters succeed.
        status = std::max(status, showCharacter(out, transfer, character, model, direction));
        i += character.size();
    }
    return status;
}

} // namespace

// The body runs inside CommandOptions::run, so whatever it throws reaches that function before the
// caller.
int glyphCommand(int argc, char** argv) {
    return CommandOptions::run(QStringLiteral("glyph"), [&] { return glyph(argc, argv); });
}

} // namespace kiv
