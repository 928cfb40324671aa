#include "app/cli/TextColumns.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

TEST(TextColumns, ATextTakesTheCellsATerminalGivesIt) {
    const struct {
        const char* text;
        int cells;
    } cases[] = {
        {"", 0},
        {"kg", 2},
        {"温度", 4},       // CJK ideographs
        {"℃", 1},          // ambiguous width: one outside a CJK setting
        {"ＡＢ", 4},       // fullwidth forms, as GB2312's row 3
        {"あア", 4},       // kana, as GB2312's rows 4 and 5
        {"e\u0301", 1},    // a combining mark adds nothing
        {"\t\x01", 0},     // controls draw nothing
        {"\U0001F600", 2}, // an emoji
        {"/dev/ttyS0", 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextColumns::displayWidth(QString::fromUtf8(c.text)), c.cells) << c.text;
    }
}

TEST(TextColumns, EveryColumnIsAsWideAsItsWidestCell) {
    using Align = TextColumns::Align;
    TextColumns columns({Align::Right, Align::Left, Align::Left});
    columns.addRow({"td", "name", "unit"});
    columns.addRow({"1", "[温度]", "[℃]"});
    columns.addRow({"10", "[AB]"});
    columns.addNote(1, "a note widens nothing");
    EXPECT_EQ(columns.text(2), QStringLiteral("  td  name    unit\n"
                                              "   1  [温度]  [℃]\n"
                                              "  10  [AB]\n"
                                              "      a note widens nothing\n"));
}

} // namespace
