#pragma once

#include "Batch.h"
#include "ChannelWrite.h"
#include "Delivery.h"

#include <QByteArray>
#include <QList>

namespace kiv {

class BatchView;
class ChannelTable;
class CommFramePort;
class Dialogs;
class GlyphTransfer;
class RecordingFramePort;
class TComm;
struct ChannelAddresses;

// Writes many channels, of one meter or of several on one line, in one go:
// every item is checked before the first frame, by the checks of the one
// channel write, and all the faults are told together; then each item goes
// out through that channel write, in order. A meter that does not answer ends
// the batch, unless the batch keeps going, when the items of that device are
// not tried and the others are.
class BatchRun {
public:
    BatchRun(Dialogs& dialogs, TComm& comm, ChannelTable& table, GlyphTransfer& transfer,
             CommFramePort& port, RecordingFramePort& dryPort);

    // Errors of the channel table that are no fault of an item (it cannot be
    // read, or written) escape to the caller's report before the first frame,
    // as from a run.
    BatchResult send(const Batch& batch, BatchView& view, Delivery delivery);
    // The faults send() would find, and nothing sent; the same errors escape.
    QList<BatchFault> check(const Batch& batch);

    bool sending() const { return sending_; }
    // Stops a sending batch before its next frame.
    void requestStop();

private:
    QList<BatchFault> check(const Batch& batch, QList<ChannelAddresses>& addresses);
    void sendItems(const Batch& batch, const QList<ChannelAddresses>& addresses, BatchView& view,
                   Delivery delivery, BatchResult& result);
    void sendItem(const Batch& batch, int index, const ChannelAddresses& addresses,
                  Delivery delivery, BatchItemResult& result);

    Dialogs& dialogs_;
    TComm& comm_;
    ChannelTable& table_;
    GlyphTransfer& transfer_;
    ChannelWrite write_;
    CommFramePort& port_;
    RecordingFramePort& dryPort_;
    bool sending_ = false;
};

} // namespace kiv
