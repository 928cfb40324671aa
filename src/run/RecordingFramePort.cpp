#include "RecordingFramePort.h"

namespace kiv {

bool RecordingFramePort::SendBytes(const std::uint8_t* bytes, int lastIndex) {
    frames_.append(QByteArray(reinterpret_cast<const char*>(bytes), lastIndex + 1));
    return true;
}

int RecordingFramePort::ReceiveFreshBytes(const QByteArray*& bytes) {
    bytes = &reply_;
    return static_cast<int>(reply_.size()) - 1;
}

} // namespace kiv
