// The window: TForm1 with the owners of the logic, wired to its handlers.
#include "ChannelTable.h"
#include "Commands.h"
#include "DeviceNumberSource.h"
#include "DisplaySettingRun.h"
#include "FieldPreview.h"
#include "FieldPreviewer.h"
#include "FieldRenderer.h"
#include "FontFolder.h"
#include "FrameLogDialog.h"
#include "GlyphTransfer.h"
#include "PortCommand.h"
#include "QtDialogs.h"
#include "RunSettings.h"
#include "TComm1.h"
#include "Unit1.h"

#include <QApplication>
#include <QShortcut>

namespace kiv {
namespace {

// The device number of every frame comes from the window's box as it is then.
class FormDeviceNumber : public DeviceNumberSource {
public:
    explicit FormDeviceNumber(const TForm1& form) : form_(form) {}
    QString deviceNumberText() const override { return form_.deviceNumberText(); }

private:
    const TForm1& form_;
};

void showPreview(FieldPreview* preview, const FontFolder& fonts, const QByteArray& model, bool unit,
                 const QByteArray& text) {
    QString problem;
    const auto bytes = FieldPreviewer::fieldBytes(fonts, model, unit, text, &problem);
    if (!bytes) {
        preview->clear();
        preview->setToolTip(text.isEmpty() ? QString() : problem);
        return;
    }
    const sim::Bitmap lit = sim::renderField(*bytes, model, unit ? sim::FieldKind::Unit : sim::FieldKind::Name);
    FieldPreview::Bitmap dots{};
    for (int y = 0; y < FieldPreview::kRows; ++y) {
        for (int x = 0; x < FieldPreview::kColumns; ++x) {
            dots[static_cast<std::size_t>(y * FieldPreview::kColumns + x)] = lit.lit(x, y);
        }
    }
    preview->setBitmap(dots);
    preview->setToolTip(QStringLiteral("%1，字库：%2").arg(QString::fromLatin1(model), fonts.path()));
}

} // namespace

int windowMode(int argc, char** argv) {
    QApplication app(argc, argv);
    TForm1::setApplicationTitle();
    QtDialogs dialogs;

    // Comm1 as the window holds it; the port command replaces every setting.
    TComm comm(dialogs);
    comm.setCommPort(TComPortNumber::pnCOM1);
    comm.setBaudRate(TBaudRate::br1200);
    ChannelTable table;
    TForm1 form(dialogs);
    FormDeviceNumber device(form);
    GlyphTransfer transfer(dialogs, device, FontFolder::locate());
    transfer.setFrameWaitMs(RunSettings::frameWaitMs());
    // After the no-reply message the program ends; the run unwinds first, so
    // nothing more is sent.
    transfer.setExitFunction([&comm] {
        comm.setPortOpen(false);
        QCoreApplication::exit(1);
    });
    DisplaySettingRun run(dialogs, comm, table, transfer);
    PortCommand portCommand(dialogs, comm);

    bool cancelled = false;
    form.setCreateHandler([&] {
        // A failing connect is shown by the standard report and the window opens
        // all the same; only a cancelled folder prompt ends the program.
        table.connect();
        comm.setPortOpen(false);
        cancelled = !table.ConnectChannelTable(dialogs);
    });
    form.setPortCommandHandler([&] { form.setPortButtonCaption(portCommand.BtnopencomClick(form)); });
    form.setRunHandler([&] { run.btnpopClick(form, form); });
    form.setQuitHandler([&] {
        run.requestStop();
        comm.setPortOpen(false);
    });
    const auto refreshPreviews = [&] {
        static const QByteArray kModels[] = {"r_vfd", "c_vfd"};
        const int model = form.modelIndex();
        if (model < 0 || model > 1) {
            form.namePreview()->clear();
            form.unitPreview()->clear();
            return;
        }
        showPreview(form.namePreview(), transfer.fontFolder(), kModels[model], false, form.nameText());
        showPreview(form.unitPreview(), transfer.fontFolder(), kModels[model], true, form.unitText());
    };
    QObject::connect(&form, &TForm1::previewInputsChanged, &form, refreshPreviews);

    // The frames of the last run, for the one who asks (Ctrl+L).
    FrameLogDialog frameLog(run.framePort(), &form);
    run.framePort().setOnExchange([&frameLog](const FrameExchange&) {
        if (frameLog.isVisible()) {
            frameLog.refresh();
        }
    });
    QObject::connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), &form), &QShortcut::activated, &form, [&] {
        frameLog.refresh();
        frameLog.show();
        frameLog.raise();
    });

    form.FormCreate();
    if (cancelled) {
        return 1;
    }
    form.show();
    return app.exec();
}

} // namespace kiv
