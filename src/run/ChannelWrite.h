#pragma once

#include "Delivery.h"
#include "RunOutcome.h"
#include "channels/ChannelRow.h"
#include "common/ChannelTexts.h"
#include "common/Dialogs.h"
#include "common/DisplayModel.h"
#include "common/FieldKind.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kiv {

class ChannelTable;
class DeviceNumberSource;
class GlyphTransfer;

// Why a choice keeps a run from starting, with the run's own message.
struct ChoiceFault {
    RunOutcome outcome = RunOutcome::Refused;
    QString message;
    MessageIcon icon = MessageIcon::Error;
};

// Why one field of a channel cannot be written, found before the first frame.
struct FieldFault {
    enum class Kind {
        Text,    // the text is refused by the field's rule
        Address, // the channel table's address cannot take the field
        Glyph,   // a glyph the font files cannot give
    };
    Kind kind = Kind::Text;
    FieldKind field = FieldKind::Name;
    // The run's own message, as the window shows it.
    QString message;
    // What is wrong, in a line: "the name "ABCDE": 5 bytes in GB2312; …".
    QString reason;
    // The same without the field: "5 bytes in GB2312; …".
    QString detail;
};

// How writing one channel ended.
struct ChannelWriteResult {
    RunOutcome outcome = RunOutcome::Done;
    // The field under way when it ended otherwise.
    std::optional<FieldKind> field;
    // For the operator, when there is more to say (the table's own error).
    QString detail;
};

// Writing one channel of one meter, the one piece of code that the window's
// run, the table window's batch, send, apply and restore share: the checks in
// the order a run makes them, then the fields in order (name, unit, print
// unit), each name and unit stored in the channel table once all its frames
// were answered. A field that was not wholly answered is never stored.
class ChannelWrite {
public:
    ChannelWrite(ChannelTable& table, GlyphTransfer& transfer);

    // The run's first checks, of the operator's choices, in its order: a
    // panel model, a VFD one, the channel (when asked: channelExists, which
    // may raise the table's errors), a device number.
    static std::optional<ChoiceFault> choiceFault(std::optional<DisplayModel> model,
                                                  const std::function<bool()>& channelExists,
                                                  const QString& deviceNumberText);

    // Every fault of the texts for the channel, in the run's order: the texts
    // first, then the addresses (read from the table into addresses; none
    // when addresses is null, for a channel the table lacks), then the glyphs
    // of the fields whose text and address passed. Raises the table's
    // DatabaseError when it cannot be read.
    QList<FieldFault> fieldFaults(const QString& channel, DisplayModel model,
                                  const ChannelTexts& texts, ChannelAddresses* addresses);
    // Whether the table takes what the texts store; raises DatabaseError.
    void checkStores(const QString& channel, const ChannelTexts& texts);

    // Sends the fields in order through the cell sender (attached to its line
    // by the caller) and stores each name and unit as it is answered, with
    // the record of what the device holds (the print unit in the record
    // alone); a dry run stores nothing. The table's errors at a store escape;
    // a store that finds no row ends with NotStored and its message in detail.
    ChannelWriteResult send(const QString& channel, DisplayModel model,
                            const ChannelAddresses& addresses, const ChannelTexts& texts,
                            Delivery delivery, const DeviceNumberSource& device);

    // The message of a store that found no row: the field was sent, the
    // table has lost the channel.
    static QString notStoredMessage(const QString& channel, FieldKind field, const QString& table,
                                    bool fieldsAfter);

private:
    ChannelTable& table_;
    GlyphTransfer& transfer_;
};

} // namespace kiv
