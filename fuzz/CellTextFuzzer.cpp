#include "FuzzCheck.h"
#include "common/Gb2312.h"
#include "run/FieldCheck.h"
#include "run/FieldSequences.h"

#include <cstdint>
#include <cstdlib>

using kiv::fuzz::require;

using namespace kiv;

// Any text gets a class; an accepted class has a send sequence on every model
// whose cells cover the four bytes once, each cut to the cell's length. A
// text the run's checks take is GB2312 of at most four bytes, of a class its
// field takes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CellClass cellClass = ClassifyCellText(text);
    for (const auto field : {FieldKind::Name, FieldKind::Unit, FieldKind::PrintUnit}) {
        if (FieldCheck::textFault(field, text)) {
            continue;
        }
        require(text.size() >= 1 && text.size() <= 4);
        require(!Gb2312::decode(text).contains(QChar::ReplacementCharacter));
        require(field == FieldKind::PrintUnit ? cellClass == CellClass::FourSingle
                                              : isGlyphFieldClass(cellClass));
    }
    const int value = static_cast<int>(cellClass);
    require(value >= -1 && value <= 5);
    require((cellClass == CellClass::Empty) == text.isEmpty());
    if (!isGlyphFieldClass(cellClass)) {
        return 0;
    }
    for (const FieldKind field : {FieldKind::Name, FieldKind::Unit}) {
        for (const DisplayModel model : kDisplayModels) {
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
