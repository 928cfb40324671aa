/*
 * Runs small CSV texts through BatchSheet::parse and checks its three results: rows with values,
 * rows marked or left out with reasons, and a KivError for the sheet as a whole. A fault in one
 * row goes into faults() and parsing carries on, so good and bad rows can come from the same
 * sheet. A fault in the header or in the text itself throws, and no sheet comes back. The last
 * argument gives the device and model for rows that leave them out.
 */
#include "run/BatchSheet.h"
#include "common/KivError.h"
#include "support/TextBytes.h"

#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::gb;

namespace {

// The message of a refused sheet must start with this name; the last test checks that.
const QString kSource = QStringLiteral("job.csv");

} // namespace

TEST(BatchSheet, RowsTakeTheirOwnValuesOrTheDefaultsAndKeepTheirTexts) {
    // Any order and case of the columns; an empty text is no field; blanks stay.
    const QByteArray csv = "Channel,name,PRINT_UNIT,device,unit,model\n"
                           "3,温度,C,2,℃,c_vfd\n"
                           "4,\"A,B\",,,,\n"
                           "\n"
                           "5, kg ,,7,,\n";
    // The defaults fill in where a cell is empty: the row of channel 4 gets device 1 and r_vfd,
    // while the row of channel 3 keeps its own 2 and c_vfd.
    const BatchSheet sheet = BatchSheet::parse(csv, kSource, {1, DisplayModel::r_vfd});
    EXPECT_EQ(sheet.encodingName(), QStringLiteral("UTF-8"));
    EXPECT_TRUE(sheet.faults().isEmpty());
    ASSERT_EQ(sheet.rows().size(), 3);
    const BatchItem& first = sheet.rows()[0].item;
    EXPECT_EQ(first.device, 2);
    EXPECT_EQ(first.channel, 3);
    EXPECT_EQ(first.model, DisplayModel::c_vfd);
    EXPECT_EQ(first.texts.name, gb("温度"));
    EXPECT_EQ(first.texts.unit, gb("℃"));
    EXPECT_EQ(first.texts.printUnit, QByteArray("C"));
    const BatchItem& second = sheet.rows()[1].item;
    EXPECT_EQ(second.device, 1);
    EXPECT_EQ(second.model, DisplayModel::r_vfd);
    EXPECT_EQ(second.texts.name, QByteArray("A,B"));
    EXPECT_FALSE(second.texts.unit);
    EXPECT_FALSE(second.texts.printUnit);
    EXPECT_EQ(sheet.rows()[2].line, 5);
    EXPECT_EQ(sheet.rows()[2].item.texts.name, QByteArray(" kg "));
    EXPECT_EQ(sheet.rows()[2].item.device, 7);
    // GBK, as a Chinese spreadsheet saves plain CSV.
    const BatchSheet gbk =
        BatchSheet::parse("device,channel,name,model\n1,1," + gb("压力") + ",r_vfd\n", kSource, {});
    // GB18030 extends GBK, so a GBK sheet is reported under the wider name.
    EXPECT_EQ(gbk.encodingName(), QStringLiteral("GB18030"));
    ASSERT_EQ(gbk.rows().size(), 1);
    EXPECT_EQ(gbk.rows()[0].item.texts.name, gb("压力"));
}

TEST(BatchSheet, EveryBadRowIsKeptWithItsReasons) {
    const QByteArray csv = "device,channel,name,unit,model\n"
                           "1,1,AB,,r_vfd\n"
                           "256,x,AB,,r_vfd\n"
                           "1,2,😀,,\n"
                           "1,3,AB,,VFD\n"
                           "1,1,CD,,r_vfd\n"
                           "1,4,AB\n";
    const BatchSheet sheet = BatchSheet::parse(csv, kSource, {});
    EXPECT_EQ(sheet.rowCount(), 6);
    // Every row with a channel number goes on to the run's checks, so that a
    // fault of the sheet hides none of the table's or the texts'; only the
    // first is good.
    QList<std::pair<int, bool>> rows;
    for (const BatchSheet::Row& row : sheet.rows()) {
        rows << std::pair{row.line, row.refused};
    }
    EXPECT_EQ(rows, (QList<std::pair<int, bool>>{{2, false}, {4, true}, {5, true}, {6, true}}));
    const QList<std::pair<int, QStringList>> expected = {
        {3,
         {"the device number '256' is not a whole number from 0 to 255",
          "the channel 'x' is not a whole number"}},
        {4, {"the character U+1F600 is not in GB2312", "no panel model (and no --model)"}},
        {5, {"the panel model 'VFD' is none of r_vfd, c_vfd, r_lcd and c_lcd"}},
        {6, {"device 1, channel 1 is given again; row 2 has it already"}},
        {7, {"3 fields where the header has 5"}},
    };
    ASSERT_EQ(sheet.faults().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sheet.faults()[i].line, expected[i].first);
        for (const QString& part : expected[i].second) {
            EXPECT_TRUE(sheet.faults()[i].reason.contains(part))
                << sheet.faults()[i].reason.toStdString() << " lacks " << part.toStdString();
        }
    }
}

TEST(BatchSheet, ASheetThatIsNoneIsRefusedWhole) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "is empty"},
        {"device,channel,name\n", "has a header and no rows"},
        {"device,channel,name,colour\n1,1,A,red\n", "unknown column 'colour'"},
        {"device,channel,name,name\n1,1,A,B\n", "the column name is given twice"},
        {"device,name\n1,A\n", "lacks the column channel"},
        {"channel,name\n1,A\n", "no default device number was given (--device)"},
        {"device,channel\n1,1\n", "none of the columns name, unit and print_unit"},
        {"device,channel,name\n1,1,\"A\n", "a quoted field is not closed"},
        {"device,channel,name\n1,1,\xFF\n", "not UTF-8 text, nor GB18030"},
    };
    for (const auto& [csv, reason] : cases) {
        try {
            // With no default device, the sheet without a device column must be refused; the
            // default model keeps the missing model column from being the reason instead.
            BatchSheet::parse(csv, kSource, {std::nullopt, DisplayModel::r_vfd});
            ADD_FAILURE() << reason << ": not refused";
        } catch (const KivError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(reason)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(kSource)) << e.message().toStdString();
        }
    }
}
