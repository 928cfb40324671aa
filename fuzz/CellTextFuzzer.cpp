#include "FieldSequences.h"
#include "FuzzCheck.h"

#include <cstdint>
#include <cstdlib>

using kiv::fuzz::require;

using namespace kiv;

// Any text gets a class; an accepted class has a send sequence on every model
// whose cells cover the four bytes once, each cut to the cell's length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int cellClass = ClassifyCellText(text);
    require(cellClass >= -1 && cellClass <= 5);
    require((cellClass == -1) == text.isEmpty());
    if (cellClass <= 0) {
        return 0;
    }
    for (const Field field : {Field::Name, Field::Unit}) {
        for (const char* model : {"r_vfd", "c_vfd", "r_lcd", "c_lcd"}) {
            const QList<CellStep> steps = fieldSequence(field, model, cellClass);
            int covered = 0;
            for (const CellStep& step : steps) {
                require(step.position == covered + 1);
                covered += step.length;
                const QByteArray character = cellCharacter(text, step);
                require(character.size() == step.length || character == QByteArray(1, '\0'));
            }
            require(covered == 4 && steps.last().offset == 0);
        }
    }
    return 0;
}
