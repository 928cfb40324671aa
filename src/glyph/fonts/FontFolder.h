#pragma once

#include "FontRecords.h"

#include <QString>
#include <QStringList>

namespace kiv {

// The folder that holds the two glyph files hzk16 (16x16 GB2312) and asc16
// (8x16, one record per byte code), and the order of its hzk16 records as its
// description file (FontDescription) gives it when the folder is chosen. A
// folder without a description is taken for the old installation's files,
// which need the remapping.
class FontFolder {
public:
    explicit FontFolder(QString path);

    const QString& path() const { return path_; }
    QString hanziFile() const;
    QString asciiFile() const;
    QString descriptionFile() const;
    bool complete() const;

    RecordOrder recordOrder() const { return order_; }
    // Why the folder reads in that order, as technical detail for the
    // operator: "no kivmeter-fonts.conf", "kivmeter-fonts.conf: records = own", ...
    const QString& recordOrderReason() const { return reason_; }
    // The order and its reason in a few words, for the command line.
    QString recordOrderSummary() const;

private:
    QString path_;
    RecordOrder order_ = RecordOrder::Remapped;
    QString reason_;
};

} // namespace kiv
