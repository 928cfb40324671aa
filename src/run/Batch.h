#pragma once

#include "RunOutcome.h"
#include "common/ChannelTexts.h"
#include "common/DisplayModel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace kiv {

// One channel of one meter in a batch, with the texts to write into it. A
// field without a text is not sent.
struct BatchItem {
    int device = 0;
    DisplayModel model = DisplayModel::r_vfd;
    int channel = 0;
    ChannelTexts texts;

    int frames() const { return texts.frames(); }
};

// The channels a batch writes, in the order given. Without keepGoing the
// first meter that does not answer ends the batch; with it the items of
// other devices go on, and those of the silent device are not tried.
struct Batch {
    QList<BatchItem> items;
    bool keepGoing = false;
    // The message for a meter that does not answer, with %1 for the item's
    // channel and %2 for its device; the system's own when empty.
    QString noReplyMessage{};
};

// Why an item cannot be sent, found before the batch's first frame.
struct BatchFault {
    enum class Kind {
        Refused, // a text, the model, the device number or the channel
        Table,   // an address of the channel table
        Glyph,   // a glyph the font files cannot give
    };
    int index = 0;
    Kind kind = Kind::Refused;
    QString reason;
};

// What became of one item.
struct BatchItemResult {
    // Unchanged: the meter holds the item's texts already, as the record
    // says, so it was not sent.
    enum class Status { NotTried, Written, Failed, Unchanged };
    Status status = Status::NotTried;
    // Failed: how its run ended (NoReply, PortClosed, Stopped, GlyphFailed,
    // NotStored).
    // NotTried: how the item that kept it from its turn ended.
    RunOutcome outcome = RunOutcome::Done;
    // NotTried: the item that kept it from its turn (its device fell silent,
    // or it ended the batch); -1 when a stop came between two items.
    int cause = -1;
    // For the operator, when there is more to say (the table's own error).
    QString detail;
    // Frames that went out for the item, each counted once, and how many of
    // them took more than one try.
    int frames = 0;
    int retriedFrames = 0;
};

struct BatchResult {
    enum class End {
        Sent,       // the items ran; each result says how
        Refused,    // faults were found before the first frame: nothing was sent
        PortClosed, // the port was not open: nothing was sent
        Busy,       // a run or a batch is sending already
    };
    End end = End::Sent;
    QList<BatchFault> faults;
    QList<BatchItemResult> items;

    int retriedFrames() const {
        int n = 0;
        for (const BatchItemResult& item : items) {
            n += item.retriedFrames;
        }
        return n;
    }
};

} // namespace kiv
