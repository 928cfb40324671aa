#pragma once

namespace kiv {

// The three fields of a channel in the meter's memory, in the order a run
// sends them; each has its start address in the channel table.
enum class ChannelField { Name, Unit, PrintUnit };

inline constexpr ChannelField kChannelFields[] = {ChannelField::Name, ChannelField::Unit,
                                                  ChannelField::PrintUnit};

} // namespace kiv
