#pragma once

#include "Batch.h"
#include "common/DisplayModel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace kiv {

// A sheet of channels to write, as a spreadsheet saves it: CSV in UTF-8 or
// GB18030 (read as the channel table's CSV is), a header naming the columns
// device, channel, name, unit, print_unit and model in any order (not
// case-sensitive; device and model may be left to defaults, and the texts to
// those columns that are there), then one channel of one meter a row. A
// text is taken as it stands, blanks and all; an empty one is not sent.
class BatchSheet {
public:
    // What a row without its own device number or panel model takes.
    struct Defaults {
        std::optional<int> device;
        std::optional<DisplayModel> model;
    };
    // A row with a channel number, and the line of the file it came from.
    // A refused one has faults of its own too; its other cells are still
    // checked as a run checks them, so that every reason of a row is told.
    struct Row {
        int line = 0;
        BatchItem item;
        bool refused = false;
    };
    // A row that cannot: why.
    struct Fault {
        int line = 0;
        QString reason;
    };

    // Raises KivError, with the line, for a file that is no such sheet: its
    // encoding, its header, no rows at all. The faults of single rows are
    // kept, every one of them, beside the rows that are good.
    static BatchSheet parse(const QByteArray& bytes, const QString& source,
                            const Defaults& defaults);

    const QList<Row>& rows() const { return rows_; }
    const QList<Fault>& faults() const { return faults_; }
    // The rows of the file after its header.
    int rowCount() const { return rowCount_; }
    // "UTF-8" or "GB18030".
    const QString& encodingName() const { return encoding_; }

private:
    QList<Row> rows_;
    QList<Fault> faults_;
    int rowCount_ = 0;
    QString encoding_;
};

} // namespace kiv
