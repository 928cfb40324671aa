/*
 * Builds the window's parts and ties the form's events to them. The constructor only installs
 * handlers; start fires the form's creation handler, which connects the table, closes the port and
 * records whether the operator cancelled. Later the buttons drive the run and the port command,
 * input changes redraw the previews, and each finished exchange refreshes the frame log if it is
 * open. The handlers capture this, so the object must stay where it was built.
 */
#include "MainWindow.h"

#include "ErrorGuard.h"
#include "FieldPreview.h"
#include "FieldPreviewer.h"
#include "FieldRenderer.h"
#include "FontFolder.h"
#include "FrameLogDialog.h"
#include "RunSettings.h"

#include <QShortcut>

namespace kiv {
namespace {

// Turns a text into the field's bytes, renders these to dots and hands them to the widget. The
// tooltip names the model and font folder used.
void showPreview(FieldPreview* preview, const FontFolder& fonts, const QByteArray& model, bool unit,
                 const QByteArray& text) {
    QString problem;
    const auto bytes = FieldPreviewer::fieldBytes(fonts, model, unit, text, &problem);
    if (!bytes) {
        preview->clear();
        // An empty text is no error, so it leaves the tooltip empty too.
        preview->setToolTip(text.isEmpty() ? QString() : problem);
        return;
    }
    const sim::Bitmap lit =
        sim::renderField(*bytes, model, unit ? sim::FieldKind::Unit : sim::FieldKind::Name);
    FieldPreview::Bitmap dots{};
    for (int y = 0; y < FieldPreview::kRows; ++y) {
        for (int x = 0; x < FieldPreview::kColumns; ++x) {
            dots[static_cast<std::size_t>(y * FieldPreview::kColumns + x)] = lit.lit(x, y);
        }
    }
    preview->setBitmap(dots);
    const QString order = fonts.recordOrder() == RecordOrder::Own
                              ? QStringLiteral("每个字读自己的点阵")
                              : QStringLiteral("上、润按旧字库重排");
    preview->setToolTip(
        QStringLiteral("%1，字库：%2（%3；%4）")
            .arg(QString::fromLatin1(model), fonts.path(), order, fonts.recordOrderReason()));
}

} // namespace

// Members are built in the order the class declares them, and later ones take references to
// earlier ones: the run needs the port, table and sender, and the log dialog needs the run. Moving
// a declaration can hand out a member not yet built.
MainWindow::MainWindow(Dialogs& dialogs, std::function<void()> exitFunction)
    : dialogs_(dialogs), comm_(dialogs), form_(dialogs), device_(form_),
      transfer_(dialogs, device_, FontFolder::locate()), run_(dialogs, comm_, table_, transfer_),
      portCommand_(dialogs, comm_),
      frameLog_(std::make_unique<FrameLogDialog>(run_.framePort(), &form_)) {
    // Comm1 as the window holds it; the port command replaces every setting.
    comm_.setCommPort(TComPortNumber::pnCOM1);
    comm_.setBaudRate(TBaudRate::br1200);
    transfer_.setPacing(RunSettings::pacing());
    // The port is closed before the caller's exit function runs; that function may be empty.
    transfer_.setExitFunction([this, exit = std::move(exitFunction)] {
        comm_.setPortOpen(false);
        if (exit) {
            exit();
        }
    });

    form_.setCreateHandler([this] {
        // A failing connect is shown by the standard report and the window
        // opens all the same; only a cancelled folder prompt ends the program.
        table_.connect();
        comm_.setPortOpen(false);
        cancelled_ = !table_.ConnectChannelTable(dialogs_);
    });
    comm_.setOnHangUp(
        [this](TComm&) { form_.setPortButtonCaption(PortCommand::captionFor(false)); });
    form_.setPortCommandHandler(
        [this] { form_.setPortButtonCaption(portCommand_.BtnopencomClick(form_)); });
    form_.setRunHandler([this] { run_.btnpopClick(form_, form_); });
    // The stop is requested first, so a run still going has been told to end by the time its port
    // closes.
    form_.setQuitHandler([this] {
        run_.requestStop();
        comm_.setPortOpen(false);
    });
    // Qt calls this outside any button; its errors end in the standard report too.
    QObject::connect(&form_, &TForm1::previewInputsChanged, &form_,
                     [this] { runGuarded(dialogs_, [this] { refreshPreviews(); }); });

    // The frames of the last run, for whoever asks (Ctrl+L).
    run_.framePort().setOnExchange([this](const FrameExchange&) {
        // A hidden dialog is not refreshed, which is why the shortcut below refreshes it before
        // showing it.
        if (frameLog_->isVisible()) {
            frameLog_->refresh();
        }
    });
    QObject::connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), &form_),
                     &QShortcut::activated, &form_, [this] {
                         frameLog_->refresh();
                         frameLog_->show();
                         frameLog_->raise();
                     });
}

// Defined here, where FrameLogDialog is complete, as unique_ptr needs that to delete it. The
// dialog is also a child of the form; being declared after it, it is destroyed first and leaves
// the form's children, so it is not deleted twice.
MainWindow::~MainWindow() = default;

bool MainWindow::start() {
    form_.FormCreate();
    // cancelled_ is set by the creation handler, so it means something only after FormCreate has
    // run.
    return !cancelled_;
}

void MainWindow::refreshPreviews() {
    // The order must match the form's model index: 0 is r_vfd, 1 is c_vfd. Any other index, such
    // as -1 for no choice, clears both previews.
    static const QByteArray kModels[] = {"r_vfd", "c_vfd"};
    const int model = form_.modelIndex();
    if (model < 0 || model > 1) {
        form_.namePreview()->clear();
        form_.unitPreview()->clear();
        return;
    }
    showPreview(form_.namePreview(), transfer_.fontFolder(), kModels[model], false,
                form_.nameText());
    showPreview(form_.unitPreview(), transfer_.fontFolder(), kModels[model], true,
                form_.unitText());
}

} // namespace kiv
