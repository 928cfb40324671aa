/*
 * Prints, for each character of one text, its font record and its glyph before and after
 * arrangement for a panel model. Qt's parser checks the options, but the text itself is taken from
 * the raw argv and converted to GB2312. GlyphTransfer then loads each glyph into its work buffer
 * and arranges it there, and the print helpers read the same buffer, so each stage has to be
 * printed before the next one runs.
 */
#include "ArgumentText.h"
#include "Commands.h"
#include "DeviceNumberSource.h"
#include "FontFolder.h"
#include "FontRecords.h"
#include "Gb2312.h"
#include "GlyphTransfer.h"
#include "TerminalDialogs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <span>

namespace kiv {
namespace {

QString hexBytes(std::span<const std::uint8_t> bytes) {
    QStringList parts;
    for (std::uint8_t b : bytes) {
        // Two digits with a leading zero, so 10 prints as 0A.
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    return parts.join(u' ');
}

QString bits(std::uint8_t byte, bool lowBitFirst) {
    QString row;
    for (int i = 0; i < 8; ++i) {
        // With lowBitFirst false the highest bit is leftmost: 0xA0 prints as "#.#.....".
        const int bit = lowBitFirst ? i : 7 - i;
        row += ((byte >> bit) & 1) ? u'#' : u'.';
    }
    return row;
}

void printRows(QTextStream& out, std::span<const std::uint8_t> glyph, int bytesPerRow) {
    // bytesPerRow must divide the glyph's size, or the inner loop reads past its end. A 16x16
    // glyph at 2 bytes per row gives 16 lines.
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
    // Takes eight bytes at a time, so the size must be a multiple of 8. Each output line shows one
    // bit of all eight bytes, which turns the bytes into upright columns.
    for (std::size_t block = 0; block < glyph.size(); block += 8) {
        out << "    bytes " << block << " to " << block + 7 << ":\n";
        for (int bit = 0; bit < 8; ++bit) {
            out << "      ";
            for (std::size_t j = 0; j < 8; ++j) {
                out << (((glyph[block + j] >> bit) & 1) ? '#' : '.');
            }
            out << "\n";
        }
    }
}

} // namespace

// Returns 2 for wrong usage, 1 when at least one glyph could not be loaded, else 0.
int glyphCommand(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows the glyph of each character of TEXT as read from the font files and as "
        "arranged for a panel model, the bytes that the write frames carry."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("the characters to show"));
    parser.addOption({QStringLiteral("model"),
                      QStringLiteral("panel model: r_vfd or c_vfd (r_vfd)"),
                      QStringLiteral("MODEL"), QStringLiteral("r_vfd")});
    parser.addOption({QStringLiteral("direction"),
                      QStringLiteral("hanzi direction on r_vfd: lr (a name) or ud (a unit) (lr)"),
                      QStringLiteral("DIR"), QStringLiteral("lr")});
    parser.addOption({QStringLiteral("font-dir"), QStringLiteral("folder holding hzk16 and asc16"),
                      QStringLiteral("DIR")});
    parser.addOption(
        {QStringLiteral("text-encoding"),
         QStringLiteral("encoding of TEXT: the locale's by default, gb2312 for raw bytes"),
         QStringLiteral("ENC")});
    // Qt ignores the first entry of the list as the program's name. commandArguments() has already
    // dropped the real one, so the entry ignored is the command's own name. For --help or an
    // unknown option, process() ends the program itself.
    parser.process(commandArguments());
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "kivmeter glyph: give exactly one TEXT\n";
        return 2;
    }
    const QByteArray model = parser.value(QStringLiteral("model")).toLatin1();
    const QByteArray direction = parser.value(QStringLiteral("direction")).toLatin1();
    if ((model != "r_vfd" && model != "c_vfd") || (direction != "lr" && direction != "ud")) {
        err << "kivmeter glyph: --model is r_vfd or c_vfd, --direction lr or ud\n";
        return 2;
    }
    // The list must name every option above that takes a value; one left out would have its value
    // taken for TEXT.
    const QList<QByteArray> raw =
        rawPositionals(argc, argv,
                       {QStringLiteral("model"), QStringLiteral("direction"),
                        QStringLiteral("font-dir"), QStringLiteral("text-encoding")});
    QString error;
    const auto text = argumentToGb2312(raw.value(0).constData(),
                                       parser.value(QStringLiteral("text-encoding")), error);
    if (!text) {
        err << "kivmeter glyph: " << error << "\n";
        return 2;
    }

    TerminalDialogs dialogs;
    FixedDeviceNumber device(QStringLiteral("1"));
    GlyphTransfer transfer(dialogs, device,
                           FontFolder::locate(parser.value(QStringLiteral("font-dir"))));
    const FontFolder& fonts = transfer.fontFolder();
    out << "font folder: " << fonts.path() << ", " << fonts.recordOrderSummary() << "\n";
    int status = 0;
    // The loop header does not advance i: each path, the failing ones included, must add 2 for a
    // hanzi or 1 for a single byte, or the loop never ends.
    for (qsizetype i = 0; i < text->size();) {
        const auto lead = static_cast<std::uint8_t>(text->at(i));
        WorkBuffer& buffer = transfer.workBuffer();
        // A byte from 160 up starts a pair only if another byte follows; as the last byte it goes
        // to the single-byte branch. B0 A1 41 is thus one hanzi, then the character at 41.
        if (lead >= 160 && i + 1 < text->size()) {
            const QByteArray character = text->mid(i, 2);
            const auto trail = static_cast<std::uint8_t>(character[1]);
            const std::int64_t record = hanziRecordNumber(lead, trail, fonts.recordOrder());
            out << "\n"
                << Gb2312::decode(character) << "  GB2312 "
                << hexBytes(
                       std::span(reinterpret_cast<const std::uint8_t*>(character.constData()), 2))
                << ", hzk16 record " << record
                << (record == hanziRecordNumber(lead, trail, RecordOrder::Own)
                        ? " (its own record)"
                        : " (remapped as the old font files need)")
                << "\n";
            // Empties the stream's buffer, so that anything the load itself writes to the terminal
            // comes after this heading.
            out.flush();
            // A failed load marks the status but does not stop the command; the remaining
            // characters are still shown.
            if (!transfer.LoadHanziGlyph(character)) {
                status = 1;
                i += 2;
                continue;
            }
            // Must be printed before ArrangeHanziGlyph(), which leaves its result in the same
            // area.
            out << "  as read (16x16, row bytes):\n";
            printRows(out, buffer.hanziArea(), 2);
            transfer.ArrangeHanziGlyph(model, direction);
            out << "  arranged for " << model << (model == "r_vfd" ? " " + direction : QByteArray())
                << ": " << hexBytes(buffer.hanziArea()) << "\n";
            // The r_vfd arrangement holds columns, so it is drawn upright; the c_vfd one is drawn
            // as rows of one byte, in buffer order.
            if (model == "r_vfd") {
                printColumns(out, buffer.hanziArea());
            } else {
                printRows(out, buffer.hanziArea(), 1);
            }
            i += 2;
        } else {
            out << "\n'" << Gb2312::decode(QByteArray(1, static_cast<char>(lead))) << "'  code "
                << hexBytes(std::span(&lead, 1)) << ", asc16 record " << lead << "\n";
            out.flush();
            if (!transfer.LoadAsciiGlyph(lead)) {
                status = 1;
                ++i;
                continue;
            }
            out << "  as read (8x16, row bytes):\n";
            printRows(out, buffer.asciiArea(), 1);
            // Takes no direction, which matters only for hanzi.
            transfer.ArrangeAsciiGlyph(model);
            out << "  arranged for " << model << ": " << hexBytes(buffer.asciiArea()) << "\n";
            if (model == "r_vfd") {
                printColumns(out, buffer.asciiArea());
            } else {
                printRows(out, buffer.asciiArea(), 1);
            }
            ++i;
        }
    }
    return status;
}

} // namespace kiv
