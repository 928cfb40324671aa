#include "Unit1.h"

#include "Dialogs.h"
#include "ErrorGuard.h"
#include "Gb2312.h"
#include "Gb2312Validator.h"
#include "KivError.h"
#include "TextRules.h"
#include "ui_Unit1.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QToolTip>
#include <algorithm>

namespace kiv {
namespace {

QByteArray fieldBytes(const QLineEdit* field, const QString& fieldName) {
    std::optional<QByteArray> bytes = Gb2312::encode(field->text());
    if (!bytes) {
        throw KivError(QStringLiteral("%1含有GB2312以外的字符").arg(fieldName));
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

} // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), ui_(std::make_unique<Ui::TForm1>()) {
    ui_->setupUi(this);
    move(129, 38);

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

    ui_->Panel1->installEventFilter(this);
    ui_->btnpop->installEventFilter(this);
    setFixedSize(ui_->Panel1->size());

    connect(ui_->Btnopencom, &QPushButton::clicked, this, &TForm1::BtnopencomClick);
    connect(ui_->btnpop, &QPushButton::clicked, this, &TForm1::btnpopClick);
    connect(ui_->btnquit, &QPushButton::clicked, this, &TForm1::btnquitClick);
    connect(ui_->btnclear, &QPushButton::clicked, this, &TForm1::btnclearClick);
    connect(ui_->sbhedit, &QLineEdit::textChanged, this, &TForm1::sbheditChange);
    connect(ui_->shownamecb, &QCheckBox::toggled, this, &TForm1::shownamecbClick);
    connect(ui_->showunitcb, &QCheckBox::toggled, this, &TForm1::showunitcbClick);
    connect(ui_->pucb, &QCheckBox::toggled, this, &TForm1::pucbClick);
    connect(ui_->showmodeccb, &QComboBox::currentIndexChanged, this, &TForm1::previewInputsChanged);
    connect(ui_->shownameEdit, &QLineEdit::textChanged, this, &TForm1::previewInputsChanged);
    connect(ui_->showunitEdit, &QLineEdit::textChanged, this, &TForm1::previewInputsChanged);
}

FieldPreview* TForm1::namePreview() const {
    return ui_->namePreview;
}
FieldPreview* TForm1::unitPreview() const {
    return ui_->unitPreview;
}

TForm1::~TForm1() = default;

void TForm1::setApplicationTitle() {
    QGuiApplication::setApplicationDisplayName(kApplicationTitle);
}

void TForm1::setUpField(QLineEdit* field) {
    auto* validator = new Gb2312Validator(kFieldBytes, field);
    field->setValidator(validator);
    connect(validator, &Gb2312Validator::refused, field,
            [this, field](const QString& hint) { showRefusal(field, hint); });
}

void TForm1::showRefusal(QLineEdit* field, const QString& hint) {
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), hint, field);
}

void TForm1::guarded(const std::function<void()>& handler) {
    runGuarded(dialogs_, handler);
}

void TForm1::setPortButtonCaption(const QString& caption) {
    ui_->Btnopencom->setText(caption);
}

// --- handlers

void TForm1::FormCreate() {
    guarded([this] {
        if (createHandler_) {
            createHandler_();
        }
    });
}

void TForm1::BtnopencomClick() {
    guarded([this] {
        if (portHandler_) {
            portHandler_();
        }
    });
}

void TForm1::btnpopClick() {
    guarded([this] {
        if (runHandler_) {
            runHandler_();
        }
    });
}

void TForm1::btnquitClick() {
    guarded([this] {
        if (quitHandler_) {
            quitHandler_();
        }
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
            dialogs_.message(QStringLiteral("设备号越界!"), kMessageCaption, MessageIcon::Error);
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

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Panel1 && event->type() == QEvent::Resize) {
        // The window's client area is the panel: it grows and shrinks with it.
        setFixedSize(ui_->Panel1->size());
    } else if (watched == ui_->btnpop && event->type() == QEvent::FocusIn && !lockingPortButton_ &&
               isKeyboardFocus(static_cast<QFocusEvent*>(event)->reason())) {
        btnpopClick();
    }
    return QWidget::eventFilter(watched, event);
}

// --- RunInputs

int TForm1::modelIndex() const {
    return ui_->showmodeccb->currentIndex();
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
    return fieldBytes(ui_->shownameEdit, QStringLiteral("显示名称"));
}

QByteArray TForm1::unitText() const {
    return fieldBytes(ui_->showunitEdit, QStringLiteral("显示单位"));
}

QByteArray TForm1::printUnitText() const {
    return fieldBytes(ui_->puedit, QStringLiteral("打印单位"));
}

// --- RunView

void TForm1::setPanelHeight(int pixels) {
    ui_->Panel1->resize(ui_->Panel1->width(), pixels);
}
int TForm1::panelHeight() const {
    return ui_->Panel1->height();
}

void TForm1::setProgressPosition(int position) {
    // Like the platform's bar, a position past either end shows as that end.
    QProgressBar* bar = ui_->ProgressBar1;
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}

int TForm1::progressPosition() const {
    return ui_->ProgressBar1->value();
}

void TForm1::setSending(bool sending) {
    // Disabling the focused port button hands the focus on along the Tab
    // order, i.e. to btnpop; that must not start another run.
    lockingPortButton_ = true;
    ui_->Btnopencom->setEnabled(!sending);
    lockingPortButton_ = false;
}

// --- PortChoices

int TForm1::portIndex() const {
    return ui_->cmbb1->currentIndex();
}
int TForm1::baudIndex() const {
    return ui_->cmbb2->currentIndex();
}
int TForm1::dataBitsIndex() const {
    return ui_->cmbb3->currentIndex();
}
int TForm1::stopBitsIndex() const {
    return ui_->cmbb4->currentIndex();
}
int TForm1::parityIndex() const {
    return ui_->cmbb5->currentIndex();
}

int TForm1::hwHandIndex() const {
    if (ui_->hwhandItem0->isChecked()) {
        return 0;
    }
    if (ui_->hwhandItem1->isChecked()) {
        return 1;
    }
    return -1;
}

bool TForm1::swHandTicked() const {
    return ui_->swhand->isChecked();
}
bool TForm1::dtrTicked() const {
    return ui_->DTRcb->isChecked();
}
bool TForm1::rtsTicked() const {
    return ui_->RTScb->isChecked();
}

} // namespace kiv
