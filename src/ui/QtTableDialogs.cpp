/*
 * Asks the operator for what the channel table needs: how to start without one, which file to read
 * or write, and whether the rows shown may be used. Each method builds its dialog on the stack,
 * ties it to the owner window, blocks in exec() and turns the outcome into a plain value.
 * Dismissing a dialog comes back as Quit, nullopt or false, so the caller needs no knowledge of
 * Qt's result codes. No file is opened or written here; the callers get paths.
 */
#include "QtTableDialogs.h"

#include "CentredDialog.h"
#include "ChannelRowsDialog.h"
#include "DialogOwner.h"
#include "common/TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kiv {
namespace {

// Must run before exec(), which keeps a modality already set. Without a parent nothing is set, and
// exec() then makes the dialog modal to the whole application.
void belongToParent(QDialog& dialog) {
    if (dialog.parentWidget() != nullptr) {
        dialog.setWindowModality(Qt::WindowModal);
    }
}

// Qt's own dialog, in the operator's language, whatever the desktop offers.
void setUpFileDialog(QFileDialog& dialog) {
    // This option goes first: Qt asks for it to be set before other properties of the dialog are
    // changed, and the labels below are meant for Qt's own widgets.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::LookIn,
                        QCoreApplication::translate("QtTableDialogs", "位置："));
    dialog.setLabelText(QFileDialog::FileName,
                        QCoreApplication::translate("QtTableDialogs", "文件名："));
    dialog.setLabelText(QFileDialog::FileType,
                        QCoreApplication::translate("QtTableDialogs", "文件类型："));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("QtTableDialogs", "取消"));
    belongToParent(dialog);
}

} // namespace

QtTableDialogs::QtTableDialogs(QWidget* parent) : parent_(parent) {
    followActiveWindow();
}

TableDialogs::StartChoice QtTableDialogs::chooseStart(const QString& folder) {
    // %1 stands in both the Chinese and the English half; the single arg() call replaces both with
    // the folder.
    const QString text =
        QCoreApplication::translate(
            "QtTableDialogs",
            "还没有通道表 Kiv_ChanDisplay.db。通道表给出仪表每个通道的显示名称、显示单位和打印单位"
            "在仪表内存中的起始地址，这些地址在仪表说明书的通道地址表里。\n"
            "请把地址表抄进表格软件，列为 td,nameaddr,unitaddr,puaddr（通道号和三个四位十六进制"
            "地址），另存为 CSV（UTF-8 或 GBK），再用它建立通道表。\n"
            "新的通道表放在：%1\n\n"
            "There is no channel table Kiv_ChanDisplay.db yet. It gives where each channel's "
            "display name, display unit and print unit start in the meter's memory, as the "
            "address list in the meter's manual gives them: copy that list into a spreadsheet "
            "with the columns td,nameaddr,unitaddr,puaddr, save it as CSV (UTF-8 or GBK) and "
            "make the table from it. A new table goes into %1.")
            .arg(folder);
    CentredDialog<QMessageBox> box(QMessageBox::Question, kMessageCaption, text,
                                   QMessageBox::NoButton, dialogOwner(parent_));
    belongToParent(box);
    // Plain text keeps a folder name with characters such as < or & from being read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* fromList = box.addButton(
        QCoreApplication::translate("QtTableDialogs", "用地址表建立…"), QMessageBox::AcceptRole);
    // The object names identify the buttons independently of their translated captions.
    fromList->setObjectName(QStringLiteral("fromAddressList"));
    QPushButton* paradox = box.addButton(
        QCoreApplication::translate("QtTableDialogs", "导入旧版通道表…"), QMessageBox::ActionRole);
    paradox->setObjectName(QStringLiteral("importParadox"));
    QPushButton* other = box.addButton(
        QCoreApplication::translate("QtTableDialogs", "选择其他文件夹…"), QMessageBox::ActionRole);
    other->setObjectName(QStringLiteral("otherFolder"));
    QPushButton* quit = box.addButton(QCoreApplication::translate("QtTableDialogs", "退出"),
                                      QMessageBox::RejectRole);
    quit->setObjectName(QStringLiteral("quit"));
    box.setDefaultButton(fromList);
    // Escape and the title bar's close button count as a click on this one, so dismissing the box
    // means Quit.
    box.setEscapeButton(quit);
    box.exec();
    // With custom buttons the return value of exec() does not tell which was pressed, so the
    // clicked button is compared by pointer. The buttons belong to the box, and the comparison has
    // to happen while it lives.
    const QAbstractButton* chosen = box.clickedButton();
    if (chosen == fromList) {
        return StartChoice::FromAddressList;
    }
    if (chosen == paradox) {
        return StartChoice::ImportParadox;
    }
    if (chosen == other) {
        return StartChoice::OtherFolder;
    }
    return StartChoice::Quit;
}

std::optional<QString> QtTableDialogs::openFile(TableFile kind) {
    // Any kind but Csv gets the Paradox title and filter. The filters also offer all files, so the
    // chosen file need not be of the kind asked for.
    const bool csv = kind == TableFile::Csv;
    CentredDialog<QFileDialog> dialog(
        dialogOwner(parent_),
        csv ? QCoreApplication::translate("QtTableDialogs", "选择地址表（CSV）")
            : QCoreApplication::translate("QtTableDialogs", "选择旧版通道表（Paradox）"),
        QDir::homePath(),
        csv ? QCoreApplication::translate("QtTableDialogs",
                                          "CSV 文件 (*.csv *.CSV *.txt);;所有文件 (*)")
            : QCoreApplication::translate("QtTableDialogs",
                                          "Paradox 通道表 (*.db *.DB);;所有文件 (*)"));
    setUpFileDialog(dialog);
    dialog.setObjectName(QStringLiteral("openTableFile"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("QtTableDialogs", "打开"));
    // A cancelled dialog and an accepted one without a selection give the same empty result.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // ExistingFile allows a single selection, so the first entry is the whole answer.
    return dialog.selectedFiles().first();
}

std::optional<QString> QtTableDialogs::saveFile(const QString& suggestedName) {
    CentredDialog<QFileDialog> dialog(
        dialogOwner(parent_), QCoreApplication::translate("QtTableDialogs", "导出通道表（CSV）"),
        QDir::homePath(),
        QCoreApplication::translate("QtTableDialogs", "CSV 文件 (*.csv);;所有文件 (*)"));
    setUpFileDialog(dialog);
    dialog.setObjectName(QStringLiteral("saveTableFile"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, as a new export needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The window asks before it replaces a file, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Added when the typed name has no suffix: "table" becomes "table.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(suggestedName);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("QtTableDialogs", "保存"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

bool QtTableDialogs::confirmRows(const QString& text, const QList<ChannelRow>& rows,
                                 const QStringList& warnings) {
    CentredDialog<ChannelRowsDialog> dialog(text, rows, warnings, dialogOwner(parent_));
    belongToParent(dialog);
    // The rows are only shown here; true tells the caller that the operator accepted them.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kiv
