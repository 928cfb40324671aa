#pragma once

#include "run/PortChoices.h"
#include "run/RunInputs.h"
#include "run/RunView.h"

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

class QComboBox;
class QLineEdit;
namespace Ui {
class TForm1;
}

namespace kiv {

class ChannelTableWindow;
class Dialogs;
class FieldHint;
class FieldPreview;
class FrameLogDialog;
class MeterSession;
class QtTableDialogs;
class TableDialogs;

// The program's one window: its controls, and the handlers that drive the
// session's port command and run. Every handler, and everything Qt calls
// outside a button (the previews, the port's notices), ends its errors in the
// standard report, so the window stays open. Its caption is its own: the
// application sets no display name, which Qt would append to every title.
class TForm1 : public QWidget, public RunInputs, public RunView, public PortChoices {
    Q_OBJECT
public:
    static constexpr int kPanelHeight = 218;
    static constexpr int kSendingPanelHeight = 238;

    // tableDialogs serve the first start's choice and the channel table
    // window; without them the window makes Qt's own.
    TForm1(Dialogs& dialogs, TableDialogs& tableDialogs, MeterSession& session,
           QWidget* parent = nullptr);
    TForm1(Dialogs& dialogs, MeterSession& session, QWidget* parent = nullptr);
    ~TForm1() override;

    // Whether the creation handler ended with the folder prompt cancelled,
    // which ends the program.
    bool cancelled() const { return cancelled_; }

    // The two previews beside the name and unit fields.
    FieldPreview* namePreview() const;
    FieldPreview* unitPreview() const;
    // The frames and replies of the last run (Ctrl+L).
    FrameLogDialog& frameLog() const { return *frameLog_; }
    // The channel table window (通道表, Ctrl+T).
    ChannelTableWindow& channelTable() const { return *channelTable_; }
    // What a text field refused, or will not send, shown at the field.
    const FieldHint& fieldHint() const { return *hint_; }
    int panelHeight() const;

    // RunInputs
    std::optional<DisplayModel> model() const override;
    bool nameTicked() const override;
    bool unitTicked() const override;
    bool printUnitTicked() const override;
    QString channelText() const override;
    QString deviceNumberText() const override;
    QByteArray nameText() const override;
    QByteArray unitText() const override;
    QByteArray printUnitText() const override;

    // RunView
    void showPanel(Panel panel) override;
    void setProgressPosition(int position) override;
    int progressPosition() const override;
    void setSending(bool sending) override;

    // PortChoices
    std::optional<TComPortNumber> port() const override;
    std::optional<TBaudRate> baudRate() const override;
    std::optional<TDataBits> dataBits() const override;
    std::optional<TStopBits> stopBits() const override;
    std::optional<TParity> parity() const override;
    THWHandShaking hwHandShaking() const override;
    TSWHandShaking swHandShaking() const override;
    bool dtr() const override;
    bool rts() const override;

public Q_SLOTS:
    // The creation handler; the start-up calls it once, before showing the window.
    void FormCreate();
    void BtnopencomClick();
    void btnpopClick();
    void btnquitClick();
    void btnclearClick();
    void sbheditChange();
    void shownamecbClick();
    void showunitcbClick();
    void pucbClick();
    // Redraws the name and unit previews for the chosen model and texts.
    void refreshPreviews();
    // Shows the channel table window beside this one, read afresh.
    void openChannelTable();
    // While the table window's batch sends, the run and the port command are locked.
    void lockForBatch(bool sending);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing by the title bar: a run stops between two frames and the port
    // closes, as with 退出.
    void closeEvent(QCloseEvent* event) override;

private:
    // Locks or unlocks the controls; the focus on one of them waits on the
    // panel and comes back to 执行设置.
    void lockKeepingFocus(std::initializer_list<QWidget*> locked, bool sending);

    TForm1(Dialogs& dialogs, std::unique_ptr<QtTableDialogs> ownTableDialogs,
           TableDialogs* tableDialogs, MeterSession& session, QWidget* parent);
    void guarded(const std::function<void()>& handler);
    // Places a window of the program beside this one.
    void placeBeside(QWidget& window) const;
    void setUpChoices();
    void setUpField(QLineEdit* field);
    void showRefusal(QLineEdit* field, const QString& hint);
    void hintPrintUnit();
    void showPortOpen(bool open);
    static std::optional<int> chosen(const QComboBox* box);

    Dialogs& dialogs_;
    std::unique_ptr<QtTableDialogs> ownTableDialogs_;
    TableDialogs& tableDialogs_;
    MeterSession& session_;
    std::unique_ptr<Ui::TForm1> ui_;
    std::unique_ptr<FrameLogDialog> frameLog_;
    std::unique_ptr<FieldHint> hint_;
    std::unique_ptr<ChannelTableWindow> channelTable_;
    // The focus was moved off the controls a run locked.
    bool focusParked_ = false;
    bool cancelled_ = false;
};

} // namespace kiv
