#include "ui/ChannelTableWindow.h"

#include "channels/ChannelCsv.h"
#include "channels/ChannelImport.h"
#include "channels/ChannelTable.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/KivError.h"
#include "common/OutputFile.h"
#include "common/TextRules.h"
#include "run/MeterSession.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace kiv {
namespace {

constexpr int kHeight = 460;
const QString kHint = QStringLiteral("双击地址或通道号可修改；每次修改立即写入通道表。");

QString channelList(const QList<int>& channels) {
    QStringList texts;
    for (const int td : channels) {
        texts << QString::number(td);
    }
    return texts.join(QStringLiteral("、"));
}

} // namespace

ChannelTableWindow::ChannelTableWindow(MeterSession& session, Dialogs& dialogs,
                                       TableDialogs& tableDialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), dialogs_(dialogs),
      tableDialogs_(tableDialogs), model_(new ChannelTableModel(this)),
      table_(new QTableView(this)), notes_(new QPlainTextEdit(this)), status_(new QLabel(this)),
      buttonRow_(new QHBoxLayout) {
    setObjectName(QStringLiteral("channelTableWindow"));
    setWindowTitle(QStringLiteral("通道表"));
    model_->setEditor([this](int row, ChannelTableModel::Column column, const QString& text) {
        return edit(row, column, text);
    });

    table_->setObjectName(QStringLiteral("channelTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);

    notes_->setObjectName(QStringLiteral("tableNotes"));
    notes_->setReadOnly(true);
    notes_->setMaximumHeight(notes_->fontMetrics().lineSpacing() * 5);
    notes_->hide();
    status_->setObjectName(QStringLiteral("tableStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setText(kHint);

    const auto button = [this](const char* name, const QString& text,
                               void (ChannelTableWindow::*slot)(), bool changes) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttonRow_->addWidget(b);
        if (changes) {
            changing_ << b;
        }
        return b;
    };
    button("addChannel", QStringLiteral("添加通道"), &ChannelTableWindow::addChannel, true);
    button("removeChannels", QStringLiteral("删除通道"), &ChannelTableWindow::removeChannels, true);
    button("importCsv", QStringLiteral("导入地址表…"), &ChannelTableWindow::importCsv, true);
    button("importParadox", QStringLiteral("导入旧版通道表…"), &ChannelTableWindow::importParadox,
           true);
    button("exportCsv", QStringLiteral("导出 CSV…"), &ChannelTableWindow::exportCsv, false);
    buttonRow_->addStretch();
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("closeTable"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttonRow_->addWidget(close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addWidget(notes_);
    layout->addLayout(buttonRow_);
    layout->addWidget(status_);

    // Wide enough for every column's header whole.
    int width = layout->contentsMargins().left() + layout->contentsMargins().right() +
                2 * table_->frameWidth();
    const QFontMetrics metrics(table_->horizontalHeader()->font());
    for (int c = 0; c < ChannelTableModel::ColumnCount; ++c) {
        width += metrics.horizontalAdvance(model_->headerData(c, Qt::Horizontal).toString()) +
                 4 * metrics.averageCharWidth();
    }
    resize(std::max(width, layout->sizeHint().width()), kHeight);
}

ChannelTableWindow::~ChannelTableWindow() = default;

void ChannelTableWindow::guarded(const std::function<void()>& handler) {
    runGuarded(dialogs_, handler);
}

void ChannelTableWindow::reload() {
    const QModelIndex current = table_->currentIndex();
    const std::optional<int> td = current.isValid() && current.row() < sheet().size()
                                      ? std::optional<int>(sheet().row(current.row()).td)
                                      : std::nullopt;
    try {
        model_->setSheet(ChannelSheet(session_.storedChannels()));
    } catch (const KivError& e) {
        model_->setSheet(ChannelSheet());
        status_->setText(QStringLiteral("通道表读不出。\n%1").arg(e.message()));
    }
    if (td) {
        if (const int row = sheet().indexOf(*td); row >= 0) {
            table_->setCurrentIndex(model_->index(row, current.column()));
        }
    }
    table_->resizeColumnsToContents();
    showNotes();
}

void ChannelTableWindow::showNotes() {
    const QStringList notes = model_->notes();
    notes_->setVisible(!notes.isEmpty());
    notes_->setPlainText(notes.isEmpty() ? QString()
                                         : QStringLiteral("注意：\n") + notes.join(u'\n'));
}

void ChannelTableWindow::setLocked(bool locked) {
    if (locked == locked_) {
        return;
    }
    locked_ = locked;
    for (QPushButton* b : changing_) {
        b->setEnabled(!locked);
    }
    // The cells change their flags; an edit open now is dropped.
    const QModelIndex current = table_->currentIndex();
    model_->setLocked(locked);
    table_->setCurrentIndex(model_->index(current.row(), current.column()));
    status_->setText(locked ? QStringLiteral("正在执行设置，通道表暂不能修改。") : kHint);
}

bool ChannelTableWindow::write(const ChannelChange& change, const QString& done) {
    try {
        session_.changeChannels(change);
    } catch (const KivError& e) {
        dialogs_.message(QStringLiteral("通道表未能写入，表中没有任何改动。\n%1").arg(e.message()),
                         kMessageCaption, MessageIcon::Error);
        status_->setText(QStringLiteral("未写入：%1").arg(e.message()));
        reload();
        return false;
    }
    status_->setText(done);
    reload();
    return true;
}

bool ChannelTableWindow::edit(int row, ChannelTableModel::Column column, const QString& text) {
    // The view is inside its edit: the change, and any message about it, come
    // once it is out of it, for the row as it is then.
    const qint64 id = sheet().rows().at(row).id;
    QMetaObject::invokeMethod(
        this,
        [this, id, column, text] {
            guarded([&] {
                const auto& rows = sheet().rows();
                const auto it = std::find_if(rows.begin(), rows.end(),
                                             [id](const StoredChannel& s) { return s.id == id; });
                if (it == rows.end() || locked_) {
                    return;
                }
                const int index = static_cast<int>(it - rows.begin());
                const int td = it->row.td;
                ChannelChange change;
                try {
                    const auto field = ChannelTableModel::fieldOf(column);
                    change = field ? sheet().setAddress(index, *field, text)
                                   : sheet().setChannel(index, text);
                } catch (const KivError& e) {
                    dialogs_.message(e.message(), kMessageCaption, MessageIcon::Error);
                    return;
                }
                if (!change.isEmpty()) {
                    write(change, QStringLiteral("通道 %1 已修改并写入通道表。").arg(td));
                }
            });
        },
        Qt::QueuedConnection);
    return true;
}

void ChannelTableWindow::addChannel() {
    guarded([this] {
        const ChannelChange change = sheet().addChannel();
        const int td = change.added.front().td;
        if (write(change, QStringLiteral("已添加通道 %1，请填写它的地址。").arg(td))) {
            const int row = sheet().indexOf(td);
            table_->setCurrentIndex(model_->index(row, ChannelTableModel::NameAddress));
            table_->setFocus(Qt::OtherFocusReason);
        }
    });
}

void ChannelTableWindow::removeChannels() {
    guarded([this] {
        QList<int> rows;
        for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
            if (!rows.contains(index.row())) {
                rows << index.row();
            }
        }
        if (rows.isEmpty() && table_->currentIndex().isValid()) {
            rows << table_->currentIndex().row();
        }
        if (rows.isEmpty()) {
            dialogs_.message(QStringLiteral("请先选中要删除的通道。"), kMessageCaption,
                             MessageIcon::Information);
            return;
        }
        std::sort(rows.begin(), rows.end());
        QList<int> channels;
        for (const int row : rows) {
            channels << sheet().row(row).td;
        }
        if (!dialogs_.confirm(
                QStringLiteral("删除通道 %1？它的地址和已存的显示名称、显示单位都从"
                               "通道表中删去。\nRemove channel(s) %2 from the "
                               "channel table?")
                    .arg(channelList(channels),
                         channelList(channels).replace(QStringLiteral("、"), QStringLiteral(", "))),
                kMessageCaption)) {
            return;
        }
        write(sheet().removeChannels(rows),
              QStringLiteral("已删除通道 %1。").arg(channelList(channels)));
    });
}

void ChannelTableWindow::importCsv() {
    importTable(TableDialogs::TableFile::Csv);
}

void ChannelTableWindow::importParadox() {
    importTable(TableDialogs::TableFile::Paradox);
}

void ChannelTableWindow::importTable(TableDialogs::TableFile kind) {
    guarded([this, kind] {
        const int had = sheet().size();
        const auto intro = [had](const ChannelImport& read) {
            return QStringLiteral("通道表现有的 %1 个通道将换成文件中的 %2 个通道，已存的显示名称和"
                                  "单位以文件为准。\nThe table's %1 channel(s) will be replaced "
                                  "by the %2 channel(s) of %3.")
                .arg(QString::number(had), QString::number(read.rows().size()), read.source());
        };
        const auto rows =
            ChannelImport::choose(dialogs_, tableDialogs_, kind, intro, kMessageCaption);
        if (rows) {
            write(ChannelSheet::replaceAll(*rows),
                  QStringLiteral("已导入 %1 个通道。").arg(rows->size()));
        }
    });
}

void ChannelTableWindow::exportCsv() {
    guarded([this] {
        const std::optional<QString> path =
            tableDialogs_.saveFile(QStringLiteral("Kiv_ChanDisplay.csv"));
        if (!path) {
            return;
        }
        if (QFileInfo::exists(*path) &&
            !dialogs_.confirm(QStringLiteral("文件 %1 已经存在，要替换它吗？\n%1 exists; replace "
                                             "it?")
                                  .arg(*path),
                              kMessageCaption)) {
            return;
        }
        try {
            QList<ChannelRow> rows;
            for (const StoredChannel& s : session_.storedChannels()) {
                rows << s.row;
            }
            OutputFile::write(*path, ChannelCsv::write(rows));
            status_->setText(QStringLiteral("已导出 %1 个通道到 %2。").arg(rows.size()).arg(*path));
        } catch (const KivError& e) {
            dialogs_.message(QStringLiteral("通道表未能导出。\n%1").arg(e.message()),
                             kMessageCaption, MessageIcon::Error);
        }
    });
}

} // namespace kiv
