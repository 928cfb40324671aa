// `kivmeter preview`: what the panel will show, without a port or a meter.
#include "ArgumentText.h"
#include "Commands.h"
#include "FieldPreviewer.h"
#include "FieldRenderer.h"
#include "FontFolder.h"

#include <QCommandLineParser>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace kiv {

// Turns the name and unit options into dot pictures and shows them as terminal text or as one PNG,
// with no port opened. Options are checked first; then each given text goes through
// argumentToGb2312, FieldPreviewer::fieldBytes and sim::renderField into a Shown entry, name
// before unit whatever order they were typed in. The collected list then feeds either the picture
// or the text output. Returns 2 for a refused option or text, 1 when the picture cannot be saved
// and 0 otherwise.
int previewCommand(int argc, char** argv) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Shows the display name and display unit as the chosen panel will light them, drawn by the "
        "same code that writes them into the meter, in the terminal or as a PNG picture."));
    p.addHelpOption();
    p.addOption({QStringLiteral("model"), QStringLiteral("panel model: r_vfd or c_vfd"),
                 QStringLiteral("MODEL")});
    p.addOption({QStringLiteral("name"), QStringLiteral("display name"), QStringLiteral("TEXT")});
    p.addOption({QStringLiteral("unit"), QStringLiteral("display unit"), QStringLiteral("TEXT")});
    p.addOption(
        {QStringLiteral("text-encoding"),
         QStringLiteral("encoding of the texts: the locale's by default, gb2312 for raw bytes"),
         QStringLiteral("ENC")});
    p.addOption({QStringLiteral("font-dir"), QStringLiteral("folder holding hzk16 and asc16"),
                 QStringLiteral("DIR")});
    p.addOption({QStringLiteral("png"), QStringLiteral("write a picture to FILE instead"),
                 QStringLiteral("FILE")});
    p.addOption({QStringLiteral("scale"), QStringLiteral("pixels per dot in the picture (8)"),
                 QStringLiteral("N"), QStringLiteral("8")});
    p.process(commandArguments());
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QByteArray model = p.value(QStringLiteral("model")).toLatin1();
    if (model != "r_vfd" && model != "c_vfd") {
        err << "kivmeter preview: --model is r_vfd or c_vfd (the LCD panels are not supported "
               "yet)\n";
        return 2;
    }
    bool scaleOk = false;
    const int scale = p.value(QStringLiteral("scale")).toInt(&scaleOk);
    // toInt leaves scaleOk false for input such as "abc" or "2.5". The upper bound limits the
    // memory for the picture: at 64 with both fields it is 2048 by 2304 pixels.
    if (!scaleOk || scale < 1 || scale > 64) {
        err << "kivmeter preview: --scale takes 1 to 64\n";
        return 2;
    }
    const FontFolder fonts = FontFolder::locate(p.value(QStringLiteral("font-dir")));

    struct Shown {
        QString label;
        sim::Bitmap bitmap;
    };
    QList<Shown> shown;
    for (const bool unit : {false, true}) {
        const QString option = unit ? QStringLiteral("unit") : QStringLiteral("name");
        if (!p.isSet(option)) {
            continue;
        }
        // The raw bytes, for --text-encoding gb2312.
        const QByteArray raw = rawOptionValue(argc, argv, option, p.value(option).toLocal8Bit());
        QString error;
        const auto text =
            argumentToGb2312(raw.constData(), p.value(QStringLiteral("text-encoding")), error);
        if (!text) {
            err << "kivmeter preview: --" << option << ": " << error << "\n";
            return 2;
        }
        QString problem;
        // A text that converted to GB2312 can still be refused here, since this step also depends
        // on the fonts and the model; problem then holds the reason.
        const auto bytes = FieldPreviewer::fieldBytes(fonts, model, unit, *text, &problem);
        if (!bytes) {
            err << "kivmeter preview: --" << option << ": " << problem << "\n";
            return 2;
        }
        shown.append(
            {option,
             sim::renderField(*bytes, model, unit ? sim::FieldKind::Unit : sim::FieldKind::Name)});
    }
    if (shown.isEmpty()) {
        err << "kivmeter preview: give --name, --unit or both\n";
        return 2;
    }
    if (p.isSet(QStringLiteral("png"))) {
        // Fields are stacked with a gap of four dots, and the final "- gap" drops the one below
        // the last field. At scale 8 the gap is 32, so one field gives 256 by 128 and two give 256
        // by 2 * (128 + 32) - 32 = 288, the second starting at y = 160.
        const int gap = scale * 4;
        QImage picture(32 * scale, static_cast<int>(shown.size()) * (16 * scale + gap) - gap,
                       QImage::Format_RGB32);
        // A QImage made from a size starts with undefined pixels, so the gap would show garbage
        // without this fill.
        picture.fill(sim::Bitmap::kSeamColour);
        QPainter painter(&picture);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            painter.drawImage(0, static_cast<int>(i) * (16 * scale + gap),
                              shown[i].bitmap.toImage(scale));
        }
        // Painting has to be finished before the image is saved, while the painter object itself
        // is still in scope.
        painter.end();
        if (!picture.save(p.value(QStringLiteral("png")), "PNG")) {
            err << "kivmeter preview: cannot write " << p.value(QStringLiteral("png")) << "\n";
            return 1;
        }
        out << "wrote " << p.value(QStringLiteral("png")) << "\n";
        return 0;
    }
    out << "font folder: " << fonts.path() << ", " << fonts.recordOrderSummary() << "\n";
    for (const Shown& s : shown) {
        out << "\n" << s.label << " on " << model << ":\n" << s.bitmap.toText();
    }
    return 0;
}

} // namespace kiv
