// `kivmeter preview`: what the panel will show, without a port or a meter.
#include "Commands.h"
#include "app/cli/ArgumentText.h"
#include "app/cli/CommandOptions.h"
#include "app/settings/AppSettings.h"
#include "common/KivError.h"
#include "common/OutputFile.h"
#include "glyph/fonts/FontFolder.h"
#include "render/image/BitmapImage.h"
#include "run/FieldPreviewer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace kiv {
namespace {

// Every given field is drawn before anything is put out, so a refused text ends the command
// through UsageError with neither terminal output nor a picture file. After that the bitmaps go
// one of two ways: into one PNG, with a note of where it went, or as text to standard output.
int preview(int argc, char** argv) {
    CommandOptions o(
        QStringLiteral("preview"),
        QCoreApplication::translate("PreviewCommand",
                                    "--model MODEL [--name TEXT] [--unit TEXT] [options]"),
        QCoreApplication::translate("PreviewCommand",
                                    "Shows the display name and display unit as the chosen panel "
                                    "will light them, drawn by the same code that writes them "
                                    "into the meter, in the terminal or as a PNG picture."));
    o.add(QStringLiteral("model"),
          QCoreApplication::translate("PreviewCommand", "panel model: r_vfd or c_vfd"),
          QStringLiteral("MODEL"));
    o.add(QStringLiteral("name"), QCoreApplication::translate("PreviewCommand", "display name"),
          QStringLiteral("TEXT"));
    o.add(QStringLiteral("unit"), QCoreApplication::translate("PreviewCommand", "display unit"),
          QStringLiteral("TEXT"));
    o.add(QStringLiteral("text-encoding"),
          QCoreApplication::translate(
              "PreviewCommand",
              "encoding of the texts: the locale's by default, gb2312 for raw bytes"),
          QStringLiteral("ENC"));
    o.add(QStringLiteral("font-dir"),
          QCoreApplication::translate("PreviewCommand", "folder holding hzk16 and asc16"),
          QStringLiteral("DIR"));
    o.add(QStringLiteral("png"),
          QCoreApplication::translate("PreviewCommand", "write a picture to FILE instead"),
          QStringLiteral("FILE"));
    o.add(QStringLiteral("scale"),
          QCoreApplication::translate("PreviewCommand", "pixels per dot in the picture (8)"),
          QStringLiteral("N"), QStringLiteral("8"));
    if (const auto done = o.parse(commandArguments(argc, argv))) {
        return *done;
    }
    o.require(QStringLiteral("model"));
    const DisplayModel model = o.model(QStringLiteral("model"), CommandOptions::Models::Vfd);
    const int scale = o.wholeNumber(QStringLiteral("scale"), 1, 64);
    const FontFolder fonts(AppSettings().fontFolder(o.value(QStringLiteral("font-dir"))));

    struct Shown {
        // The heading of the field's picture, without the model.
        QString heading;
        Bitmap bitmap;
    };
    QList<Shown> shown;
    // This list, not the order on the command line, sets the order of the output: the name stands
    // above the unit. A field whose option is absent is passed over without a word.
    for (const FieldKind field : {FieldKind::Name, FieldKind::Unit}) {
        const QString option =
            field == FieldKind::Unit ? QStringLiteral("unit") : QStringLiteral("name");
        const auto text = textOption(o, argc, argv, option);
        if (!text) {
            continue;
        }
        QString problem;
        // No bitmap means that the text cannot be drawn, and problem then holds the reason. It is
        // put behind the option's name, so the user sees which of the two texts was refused.
        const auto bitmap = FieldPreviewer::fieldPicture(fonts, model, field, *text, &problem);
        if (!bitmap) {
            throw UsageError(QStringLiteral("--%1: %2").arg(option, problem));
        }
        // The heading keeps its %1 open here; the model code is filled in only where the text form
        // is printed, and the picture does without headings.
        shown.append({field == FieldKind::Unit
                          ? QCoreApplication::translate("PreviewCommand", "unit on %1:")
                          : QCoreApplication::translate("PreviewCommand", "name on %1:"),
                      *bitmap});
    }
    if (shown.isEmpty()) {
        throw UsageError(
            QCoreApplication::translate("PreviewCommand", "give --name, --unit or both"));
    }
    QTextStream out(stdout);
    if (o.isSet(QStringLiteral("png"))) {
        // The gap is four dots high and stands only between fields, so one gap is taken off the
        // total. At scale 8 it is 32 pixels: two fields make 256 by 2 * (128 + 32) - 32 = 288
        // pixels, a single field 256 by 128.
        const int gap = scale * 4;
        QImage picture(32 * scale, static_cast<int>(shown.size()) * (16 * scale + gap) - gap,
                       QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and no field is drawn over the gap, so the fill
        // must come first.
        picture.fill(BitmapImage::kSeamColour);
        QPainter painter(&picture);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            painter.drawImage(0, static_cast<int>(i) * (16 * scale + gap),
                              BitmapImage::of(shown[i].bitmap, scale));
        }
        // The painter has to let go of the picture before it is saved.
        painter.end();
        const QString file = o.fileName(QStringLiteral("png"));
        // The PNG is made in memory first, so a failed encoding throws before the target file is
        // touched.
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
            throw KivError(
                QCoreApplication::translate("PreviewCommand", "The picture for %1 cannot be made")
                    .arg(file));
        }
        OutputFile::write(file, png);
        // Only now is the file there, whole.
        out << OutputFile::writtenNote(file);
        return 0;
    }
    out << QCoreApplication::translate("PreviewCommand", "font folder: %1, %2")
               .arg(fonts.path(), fonts.recordOrderSummary())
        << "\n";
    for (const Shown& s : shown) {
        out << "\n"
            << s.heading.arg(QString::fromLatin1(modelCode(model))) << "\n"
            << s.bitmap.toText();
    }
    return 0;
}

} // namespace

// The UsageError handler stands before the one for KivError so that a refused option reaches
// CommandOptions::run unchanged; a KivError caught here is printed to standard error and gives
// status 1.
int previewCommand(int argc, char** argv) {
    return CommandOptions::run(QStringLiteral("preview"), [&] {
        try {
            return preview(argc, argv);
        } catch (const UsageError&) {
            throw;
        } catch (const KivError& e) {
            QTextStream(stderr) << "kivmeter preview: " << e.message() << "\n";
            return 1;
        }
    });
}

} // namespace kiv
