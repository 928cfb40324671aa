#pragma once

#include <QString>

namespace kiv::test {

// Writes FOLDER/Kiv_ChanDisplay.db, a channel table of 400 rows (channels 1
// to 400), damaged as a failing disk or a crash may leave it: the rows of its
// first leaf page zeroed (SQLite still reads them, as rows without a channel
// number), or the file cut short after its third page.
enum class Damage { ZeroedRows, CutShort };
void writeDamagedTable(const QString& folder, Damage damage);

} // namespace kiv::test
