#pragma once

#include "PortChoices.h"
#include "RunInputs.h"
#include "RunView.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;

namespace Ui {
class TForm1;
}

namespace kiv {

class Dialogs;
class FieldPreview;

// The program's one window. It holds the controls and the small handlers; the
// port command, the run and the start-up work are handed in as hooks, each
// called through the standard error report so that an escaping error is shown
// and the window stays open.
class TForm1 : public QWidget, public RunInputs, public RunView, public PortChoices {
    Q_OBJECT

public:
    static constexpr int kPanelHeight = 218;
    static constexpr int kSendingPanelHeight = 238;
    static constexpr int kFieldBytes = 4;

    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // Sets the application's title, the caption of the standard error report,
    // as the desktop's name of the program. Call before the window is created.
    static void setApplicationTitle();

    void setCreateHandler(std::function<void()> handler) { createHandler_ = std::move(handler); }
    void setPortCommandHandler(std::function<void()> handler) { portHandler_ = std::move(handler); }
    void setRunHandler(std::function<void()> handler) { runHandler_ = std::move(handler); }
    // Called by the exit button before the window closes (it closes the port).
    void setQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
    void setPortButtonCaption(const QString& caption);

    // The two previews beside the name and unit fields.
    FieldPreview* namePreview() const;
    FieldPreview* unitPreview() const;

    // RunInputs
    int modelIndex() const override;
    bool nameTicked() const override;
    bool unitTicked() const override;
    bool printUnitTicked() const override;
    QString channelText() const override;
    QString deviceNumberText() const override;
    QByteArray nameText() const override;
    QByteArray unitText() const override;
    QByteArray printUnitText() const override;

    // RunView
    void setPanelHeight(int pixels) override;
    int panelHeight() const override;
    void setProgressPosition(int position) override;
    int progressPosition() const override;
    void setSending(bool sending) override;

    // PortChoices
    int portIndex() const override;
    int baudIndex() const override;
    int dataBitsIndex() const override;
    int stopBitsIndex() const override;
    int parityIndex() const override;
    int hwHandIndex() const override;
    bool swHandTicked() const override;
    bool dtrTicked() const override;
    bool rtsTicked() const override;

Q_SIGNALS:
    // The model, the name or the unit changed: the previews are out of date.
    void previewInputsChanged();

public Q_SLOTS:
    // Runs the creation hook; the start-up calls it once, before showing the window.
    void FormCreate();
    void BtnopencomClick();
    void btnpopClick();
    void btnquitClick();
    void btnclearClick();
    void sbheditChange();
    void shownamecbClick();
    void showunitcbClick();
    void pucbClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void guarded(const std::function<void()>& handler);
    void setUpField(QLineEdit* field);
    void showRefusal(QLineEdit* field, const QString& hint);

    Dialogs& dialogs_;
    std::unique_ptr<Ui::TForm1> ui_;
    std::function<void()> createHandler_;
    std::function<void()> portHandler_;
    std::function<void()> runHandler_;
    std::function<void()> quitHandler_;
    bool lockingPortButton_ = false;
};

} // namespace kiv
