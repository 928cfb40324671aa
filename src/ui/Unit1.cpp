#include "Unit1.h"

#include "ChannelTableWindow.h"
#include "FieldFont.h"
#include "FieldHint.h"
#include "FieldPreview.h"
#include "FrameLogDialog.h"
#include "Gb2312Validator.h"
#include "PanelPreview.h"
#include "QtTableDialogs.h"
#include "WindowPlacement.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/Gb2312.h"
#include "common/KivError.h"
#include "common/TextRules.h"
#include "glyph/fonts/FontFolder.h"
#include "run/FieldCheck.h"
#include "run/MeterSession.h"
#include "ui_Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <algorithm>
#include <array>

namespace kiv {
namespace {

QByteArray fieldBytes(const QLineEdit* field, const QString& fieldName) {
    std::optional<QByteArray> bytes = Gb2312::encode(field->text());
    if (!bytes) {
        throw KivError(
            QCoreApplication::translate("TForm1", "%1含有GB2312以外的字符").arg(fieldName));
    }
    return *bytes;
}

// The focus reasons by which the operator moves onto a control from the
// keyboard. A mouse press is followed by a click, which starts the run by
// itself; the focus coming back with the window (after a message box, say)
// is not a move onto the button.
bool isKeyboardFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

// Enter and the keypad's Enter, with no other modifier.
bool isEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Each entry carries the setting it stands for, in the order of its list.
template <typename T, std::size_t N>
void setChoices(QComboBox* box, const std::array<T, N>& values) {
    for (std::size_t i = 0; i < N && static_cast<int>(i) < box->count(); ++i) {
        box->setItemData(static_cast<int>(i), static_cast<int>(values[i]));
    }
}

template <typename T> std::optional<T> choice(std::optional<int> value) {
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
}

// The face of a read-only field, so that it looks as locked as it is.
void showReadOnly(QLineEdit* edit) {
    QPalette palette;
    if (edit->isReadOnly()) {
        palette.setBrush(QPalette::Base, edit->palette().window());
    }
    // An empty palette inherits everything, the writable face included.
    edit->setPalette(palette);
}

} // namespace

TForm1::TForm1(Dialogs& dialogs, MeterSession& session, QWidget* parent)
    : TForm1(dialogs, std::make_unique<QtTableDialogs>(), nullptr, session, parent) {
    ownTableDialogs_->setParent(this);
}

TForm1::TForm1(Dialogs& dialogs, TableDialogs& tableDialogs, MeterSession& session, QWidget* parent)
    : TForm1(dialogs, nullptr, &tableDialogs, session, parent) {}

TForm1::TForm1(Dialogs& dialogs, std::unique_ptr<QtTableDialogs> ownTableDialogs,
               TableDialogs* tableDialogs, MeterSession& session, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), ownTableDialogs_(std::move(ownTableDialogs)),
      tableDialogs_(tableDialogs != nullptr ? *tableDialogs : *ownTableDialogs_), session_(session),
      ui_(std::make_unique<Ui::TForm1>()) {
    ui_->setupUi(this);
    // The window keeps its size: its title bar offers no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    hint_ = std::make_unique<FieldHint>(this);
    move(129, 38);
    setUpChoices();

    for (UpDown* upDown : {ui_->UpDown1, ui_->UpDown2}) {
        upDown->setRange(0, 100);
        upDown->setIncrement(1);
        upDown->setPosition(0);
    }
    ui_->UpDown1->setBuddy(ui_->sbhedit);
    ui_->UpDown2->setBuddy(ui_->tdedit);

    for (QLineEdit* field : {ui_->shownameEdit, ui_->showunitEdit, ui_->puedit}) {
        setUpField(field);
    }
    for (QLineEdit* edit :
         {ui_->sbhedit, ui_->tdedit, ui_->shownameEdit, ui_->showunitEdit, ui_->puedit}) {
        showReadOnly(edit);
        edit->installEventFilter(this);
    }

    ui_->Panel1->installEventFilter(this);
    for (QPushButton* button : {ui_->Btnopencom, ui_->btnpop, ui_->btnclear, ui_->btnquit}) {
        button->installEventFilter(this);
    }
    setFixedSize(ui_->Panel1->size());

    connect(ui_->Btnopencom, &QPushButton::clicked, this, &TForm1::BtnopencomClick);
    connect(ui_->btnpop, &QPushButton::clicked, this, &TForm1::btnpopClick);
    connect(ui_->btnquit, &QPushButton::clicked, this, &TForm1::btnquitClick);
    connect(ui_->btnclear, &QPushButton::clicked, this, &TForm1::btnclearClick);
    connect(ui_->sbhedit, &QLineEdit::textChanged, this, &TForm1::sbheditChange);
    connect(ui_->shownamecb, &QCheckBox::toggled, this, &TForm1::shownamecbClick);
    connect(ui_->showunitcb, &QCheckBox::toggled, this, &TForm1::showunitcbClick);
    connect(ui_->pucb, &QCheckBox::toggled, this, &TForm1::pucbClick);
    connect(ui_->showmodeccb, &QComboBox::currentIndexChanged, this, &TForm1::refreshPreviews);
    connect(ui_->showmodeccb, &QComboBox::editTextChanged, this, &TForm1::refreshPreviews);
    connect(ui_->shownameEdit, &QLineEdit::textChanged, this, &TForm1::refreshPreviews);
    connect(ui_->showunitEdit, &QLineEdit::textChanged, this, &TForm1::refreshPreviews);
    connect(ui_->shownamecb, &QCheckBox::toggled, this, &TForm1::refreshPreviews);
    connect(ui_->showunitcb, &QCheckBox::toggled, this, &TForm1::refreshPreviews);
    connect(ui_->puedit, &QLineEdit::textEdited, this, &TForm1::hintPrintUnit);

    // A hang-up closes the port by itself; the button follows.
    connect(&session_, &MeterSession::portLost, this, [this] { showPortOpen(false); });
    // The frames of the last run, for whoever asks (Ctrl+L).
    frameLog_ = std::make_unique<FrameLogDialog>(session_.frameLog(), this);
    connect(&session_, &MeterSession::frameExchanged, this, [this] {
        if (frameLog_->isVisible()) {
            frameLog_->refresh();
        }
    });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), this), &QShortcut::activated,
            this, [this] {
                if (!frameLog_->isVisible()) {
                    // Beside the window, so that both can be seen.
                    frameLog_->resize(frameLog_->sizeHint());
                    placeBeside(*frameLog_);
                }
                frameLog_->refresh();
                frameLog_->show();
                frameLog_->raise();
            });
    channelTable_ =
        std::make_unique<ChannelTableWindow>(session_, dialogs_, tableDialogs_, *this, this);
    connect(channelTable_.get(), &ChannelTableWindow::batchSendingChanged, this,
            &TForm1::lockForBatch);
    connect(ui_->channelTableButton, &QToolButton::clicked, this, &TForm1::openChannelTable);
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+T")), this), &QShortcut::activated,
            this, &TForm1::openChannelTable);
}

void TForm1::openChannelTable() {
    guarded([this] {
        if (!channelTable_->isVisible()) {
            placeBeside(*channelTable_);
        }
        channelTable_->reload();
        channelTable_->setPanel(model(), ui_->showmodeccb->currentText());
        channelTable_->show();
        channelTable_->raise();
        channelTable_->activateWindow();
    });
}

void TForm1::placeBeside(QWidget& window) const {
    // Clear of the wait label too, which the window shows while a run sends.
    WindowPlacement(*this, kSendingPanelHeight - kPanelHeight).placeBeside(window);
}

void TForm1::setUpChoices() {
    using P = TComPortNumber;
    setChoices(ui_->cmbb1,
               std::array{P::pnCOM1, P::pnCOM2, P::pnCOM3, P::pnCOM4, P::pnCOM5, P::pnCOM6,
                          P::pnCOM7, P::pnCOM8, P::pnCOM9, P::pnCOM10, P::pnCOM11, P::pnCOM12,
                          P::pnCOM13, P::pnCOM14, P::pnCOM15, P::pnCOM16});
    using B = TBaudRate;
    setChoices(ui_->cmbb2,
               std::array{B::br110, B::br300, B::br600, B::br1200, B::br2400, B::br4800, B::br9600,
                          B::br14400, B::br19200, B::br38400, B::br56000, B::br57600, B::br115200});
    setChoices(ui_->cmbb3,
               std::array{TDataBits::DB5, TDataBits::DB6, TDataBits::DB7, TDataBits::DB8});
    setChoices(ui_->cmbb4, std::array{TStopBits::SB1, TStopBits::SB1_5, TStopBits::SB2});
    // The list shows the entry for space parity ("循环冗余校验（CRC）") before the one for mark.
    setChoices(ui_->cmbb5, std::array{TParity::None, TParity::Odd, TParity::Even, TParity::Space,
                                      TParity::Mark});
    setChoices(ui_->showmodeccb, kDisplayModels);
}

std::optional<int> TForm1::chosen(const QComboBox* box) {
    const int index = box->currentIndex();
    // Text typed into the edit part that is not an entry's own leaves the box
    // without a choice: what counts is what the box shows.
    if (index < 0 || (box->isEditable() && box->currentText() != box->itemText(index))) {
        return std::nullopt;
    }
    const QVariant data = box->itemData(index);
    if (!data.isValid()) {
        return std::nullopt;
    }
    return data.toInt();
}

void TForm1::refreshPreviews() {
    guarded([this] {
        const std::optional<DisplayModel> shown = model();
        if (channelTable_) {
            channelTable_->setPanel(shown, ui_->showmodeccb->currentText());
        }
        if (!shown || !isVfd(*shown)) {
            ui_->namePreview->clear();
            ui_->unitPreview->clear();
            return;
        }
        const FontFolder& fonts = session_.fontFolder();
        const QString entry = ui_->showmodeccb->currentText();
        const auto show = [&](FieldPreview* preview, FieldKind field, const QByteArray& text,
                              bool ticked) {
            const QString unsent =
                ticked ? QString()
                       : QCoreApplication::translate("TForm1", "\n未勾选，执行设置时不发送");
            PanelPreview::show(
                *preview, PanelPreview::of(fonts, *shown, entry, field, text, unsent), !ticked);
        };
        show(ui_->namePreview, FieldKind::Name, nameText(), nameTicked());
        show(ui_->unitPreview, FieldKind::Unit, unitText(), unitTicked());
    });
}

FieldPreview* TForm1::namePreview() const {
    return ui_->namePreview;
}
FieldPreview* TForm1::unitPreview() const {
    return ui_->unitPreview;
}

TForm1::~TForm1() = default;

void TForm1::setUpField(QLineEdit* field) {
    field->setFont(FieldFont::of(field->font()));
    auto* validator = new Gb2312Validator(FieldCheck::kFieldBytes, field);
    field->setValidator(validator);
    connect(validator, &Gb2312Validator::refused, field,
            [this, field](const QString& hint) { showRefusal(field, hint); });
}

void TForm1::showRefusal(QLineEdit* field, const QString& hint) {
    hint_->showAt(field, hint);
}

void TForm1::hintPrintUnit() {
    // The run refuses a print unit that is not four single-byte characters;
    // a character the printer cannot print is told as it is typed.
    const QString note = FieldHint::printUnitNote(ui_->puedit->text());
    if (!note.isEmpty()) {
        hint_->showAt(ui_->puedit, note);
    }
}

void TForm1::guarded(const std::function<void()>& handler) {
    runGuarded(dialogs_, handler);
}

void TForm1::showPortOpen(bool open) {
    ui_->Btnopencom->setText(open ? QCoreApplication::translate("TForm1", "关闭端口")
                                  : QCoreApplication::translate("TForm1", "打开端口"));
}

// --- handlers

void TForm1::FormCreate() {
    // A failing connect is shown by the standard report and the window opens
    // all the same; only a cancelled folder prompt ends the program.
    guarded([this] { cancelled_ = !session_.start(tableDialogs_); });
}

void TForm1::BtnopencomClick() {
    guarded([this] {
        if (session_.portOpen()) {
            session_.closePort();
            showPortOpen(false);
            return;
        }
        showPortOpen(session_.openPort(*this));
    });
}

void TForm1::btnpopClick() {
    guarded([this] { session_.send(*this, *this); });
}

void TForm1::btnquitClick() {
    guarded([this] {
        session_.stop();
        close();
    });
}

void TForm1::btnclearClick() {
    guarded([this] {
        ui_->shownameEdit->clear();
        ui_->showunitEdit->clear();
        ui_->puedit->clear();
    });
}

void TForm1::sbheditChange() {
    guarded([this] {
        const auto outOfRange = [this] {
            dialogs_.message(QCoreApplication::translate("TForm1", "设备号越界!"), kMessageCaption,
                             MessageIcon::Error);
        };
        if (toInteger(trimControl(ui_->sbhedit->text())) < 0) {
            outOfRange();
            return;
        }
        if (toInteger(trimControl(ui_->sbhedit->text())) > 255) {
            outOfRange();
        }
    });
}

void TForm1::shownamecbClick() {
    guarded([this] { ui_->shownameEdit->setReadOnly(!ui_->shownamecb->isChecked()); });
}

void TForm1::showunitcbClick() {
    guarded([this] { ui_->showunitEdit->setReadOnly(!ui_->showunitcb->isChecked()); });
}

void TForm1::pucbClick() {
    guarded([this] { ui_->puedit->setReadOnly(!ui_->pucb->isChecked()); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The window lives until 退出 or the title bar closes it; either way the
    // program ends, and must not go on sending inside a run's wait.
    guarded([this] { session_.stop(); });
    frameLog_->close();
    channelTable_->close();
    QWidget::closeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ReadOnlyChange) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            showReadOnly(edit);
        }
    } else if (watched == ui_->Panel1 && event->type() == QEvent::Resize) {
        // The window's client area is the panel: it grows and shrinks with it.
        setFixedSize(ui_->Panel1->size());
    } else if (watched == ui_->btnpop && event->type() == QEvent::FocusIn &&
               isKeyboardFocus(static_cast<QFocusEvent*>(event)->reason())) {
        btnpopClick();
    } else if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        // Enter presses the focused button as Space does; held down, it
        // presses it once.
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
                button->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- RunInputs

std::optional<DisplayModel> TForm1::model() const {
    return choice<DisplayModel>(chosen(ui_->showmodeccb));
}
bool TForm1::nameTicked() const {
    return ui_->shownamecb->isChecked();
}
bool TForm1::unitTicked() const {
    return ui_->showunitcb->isChecked();
}
bool TForm1::printUnitTicked() const {
    return ui_->pucb->isChecked();
}
QString TForm1::channelText() const {
    return ui_->tdedit->text();
}
QString TForm1::deviceNumberText() const {
    return ui_->sbhedit->text();
}

QByteArray TForm1::nameText() const {
    return fieldBytes(ui_->shownameEdit, QCoreApplication::translate("TForm1", "显示名称"));
}

QByteArray TForm1::unitText() const {
    return fieldBytes(ui_->showunitEdit, QCoreApplication::translate("TForm1", "显示单位"));
}

QByteArray TForm1::printUnitText() const {
    return fieldBytes(ui_->puedit, QCoreApplication::translate("TForm1", "打印单位"));
}

// --- RunView

void TForm1::showPanel(Panel panel) {
    // The wait label sits below the idle panel's edge; the taller panel brings it into view.
    ui_->Panel1->resize(ui_->Panel1->width(),
                        panel == Panel::Sending ? kSendingPanelHeight : kPanelHeight);
}
int TForm1::panelHeight() const {
    return ui_->Panel1->height();
}

void TForm1::setProgressPosition(int position) {
    // A position past either end shows as that end.
    QProgressBar* bar = ui_->ProgressBar1;
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}

int TForm1::progressPosition() const {
    return ui_->ProgressBar1->value();
}

void TForm1::setSending(bool sending) {
    // While a run sends, a second start would be refused and the run has
    // taken its texts: the port command, 执行设置, 清除 and the three fields are
    // locked until it ends, whatever ends it.
    lockKeepingFocus({ui_->Btnopencom, ui_->btnpop, ui_->btnclear, ui_->shownameEdit,
                      ui_->showunitEdit, ui_->puedit},
                     sending);
    // The run has read its channel's addresses and stores its texts: the
    // table window changes nothing meanwhile, and shows what was stored.
    channelTable_->setLocked(sending);
    if (!sending && channelTable_->isVisible()) {
        channelTable_->reload();
    }
}

void TForm1::lockKeepingFocus(std::initializer_list<QWidget*> locked, bool sending) {
    if (sending) {
        // Locking the focused control would hand the focus on along the Tab
        // order (a Tab move onto 执行设置 starts a run; onto 清除, the next
        // Space would empty the fields). The focus rests on the panel, where
        // no key does anything.
        focusParked_ = std::find(locked.begin(), locked.end(), focusWidget()) != locked.end();
        if (focusParked_) {
            ui_->Panel1->setFocus(Qt::OtherFocusReason);
        }
    }
    for (QWidget* control : locked) {
        control->setEnabled(!sending);
    }
    if (!sending && focusParked_) {
        focusParked_ = false;
        // Back to 执行设置, unless the operator has put it elsewhere meanwhile;
        // by no keyboard move, so that it starts no run.
        if (focusWidget() == ui_->Panel1) {
            ui_->btnpop->setFocus(Qt::OtherFocusReason);
        }
    }
}

void TForm1::lockForBatch(bool sending) {
    // The table window's batch sends on this window's port, to its device
    // number: the run and the port command wait for it to end.
    lockKeepingFocus({ui_->Btnopencom, ui_->btnpop}, sending);
    if (!sending) {
        // A stop or a hang-up may have closed the port meanwhile.
        showPortOpen(session_.portOpen());
    }
}

// --- PortChoices

std::optional<TComPortNumber> TForm1::port() const {
    return choice<TComPortNumber>(chosen(ui_->cmbb1));
}
std::optional<TBaudRate> TForm1::baudRate() const {
    return choice<TBaudRate>(chosen(ui_->cmbb2));
}
std::optional<TDataBits> TForm1::dataBits() const {
    return choice<TDataBits>(chosen(ui_->cmbb3));
}
std::optional<TStopBits> TForm1::stopBits() const {
    return choice<TStopBits>(chosen(ui_->cmbb4));
}
std::optional<TParity> TForm1::parity() const {
    return choice<TParity>(chosen(ui_->cmbb5));
}

THWHandShaking TForm1::hwHandShaking() const {
    if (ui_->hwhandItem0->isChecked()) {
        return THWHandShaking::hhNoneRTSON;
    }
    if (ui_->hwhandItem1->isChecked()) {
        return THWHandShaking::hhRTSCTS;
    }
    return THWHandShaking::hhNone;
}

TSWHandShaking TForm1::swHandShaking() const {
    return ui_->swhand->isChecked() ? TSWHandShaking::shXonXoff : TSWHandShaking::shNone;
}
bool TForm1::dtr() const {
    return ui_->DTRcb->isChecked();
}
bool TForm1::rts() const {
    return ui_->RTScb->isChecked();
}

} // namespace kiv
