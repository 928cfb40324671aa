#include "channels/ChannelSheet.h"
#include "common/KivError.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Three channels as read, out of channel order; channel 2's unit starts
// where its name ends and its print unit right after the unit.
const QList<StoredChannel> kStored = {
    {11, {3, "0200", "0240", "0280", "", ""}},
    {12, {1, "0100", "0140", "0180", "", ""}},
    {13, {2, "0300", "0340", "0380", "", ""}},
};

// The message a refused edit raises, or "" when it was taken.
template <class Edit> QString refusal(Edit edit) {
    try {
        edit();
    } catch (const KivError& e) {
        return e.message();
    }
    return {};
}

TEST(ChannelSheet, ShowsTheRowsInChannelOrder) {
    const ChannelSheet sheet(kStored);
    ASSERT_EQ(sheet.size(), 3);
    EXPECT_EQ(sheet.row(0).td, 1);
    EXPECT_EQ(sheet.rows()[0].id, 12);
    EXPECT_EQ(sheet.row(2).td, 3);
    EXPECT_EQ(sheet.indexOf(2), 1);
    EXPECT_EQ(sheet.indexOf(9), -1);
}

TEST(ChannelSheet, AnAddressIsCheckedAsTheRunChecksIt) {
    const struct {
        FieldKind field;
        const char* typed;
        const char* stored;  // nullptr: refused
        const char* because; // part of the refusal
    } cases[] = {
        {FieldKind::Name, "0A00", "0A00", ""},
        // Blanks go, letters become upper case, H stays.
        {FieldKind::Unit, " 0a40h ", "0A40H", ""},
        // The last start with room below FFFF for 64 bytes, and for 4.
        {FieldKind::Name, "FFC0", "FFC0", ""},
        {FieldKind::Name, "FFC1", nullptr, "leaves no room for the field's 64 bytes"},
        {FieldKind::PrintUnit, "FFFC", "FFFC", ""},
        {FieldKind::PrintUnit, "FFFD", nullptr, "the last start it takes is FFFC"},
        {FieldKind::Name, "10000", nullptr, "is not an address"},
        {FieldKind::Name, "12G4", nullptr, "is not an address"},
        {FieldKind::Name, "０１００", nullptr, "'０１００' is not an address"},
        // An empty address leaves the field without one.
        {FieldKind::PrintUnit, "", "", ""},
    };
    const ChannelSheet sheet(kStored);
    for (const auto& c : cases) {
        ChannelChange change;
        const QString refused =
            refusal([&] { change = sheet.setAddress(0, c.field, QString::fromUtf8(c.typed)); });
        if (c.stored == nullptr) {
            EXPECT_TRUE(refused.startsWith(QStringLiteral("通道 1 的"))) << c.typed;
            EXPECT_TRUE(refused.contains(QString::fromUtf8(c.because)))
                << c.typed << ": " << refused.toStdString();
            continue;
        }
        ASSERT_TRUE(refused.isEmpty()) << c.typed << ": " << refused.toStdString();
        ASSERT_EQ(change.edits.size(), 1) << c.typed;
        const ChannelChange::Edit& edit = change.edits[0];
        EXPECT_EQ(edit.id, 12);
        EXPECT_EQ(edit.before, kStored[1].row);
        ChannelRow expected = kStored[1].row;
        ChannelSheet::setAddress(expected, c.field, c.stored);
        EXPECT_EQ(edit.after, expected) << c.typed;
        EXPECT_TRUE(change.added.isEmpty() && change.removed.isEmpty() && !change.replaceAll);
    }
    // The address it has already: nothing to write.
    EXPECT_TRUE(sheet.setAddress(0, FieldKind::Name, QStringLiteral("0100")).isEmpty());
}

TEST(ChannelSheet, ChannelNumbersAreWholeAndUnique) {
    const ChannelSheet sheet(kStored);
    const ChannelChange moved = sheet.setChannel(0, QStringLiteral(" 7 "));
    ASSERT_EQ(moved.edits.size(), 1);
    EXPECT_EQ(moved.edits[0].after.td, 7);
    EXPECT_EQ(moved.edits[0].after.nameaddr, "0100");
    EXPECT_TRUE(sheet.setChannel(0, QStringLiteral("1")).isEmpty());
    EXPECT_TRUE(refusal([&] {
                    sheet.setChannel(0, QStringLiteral("2"));
                }).startsWith(QStringLiteral("通道 2 已有一行")));
    EXPECT_TRUE(refusal([&] {
                    sheet.setChannel(0, QStringLiteral("2a"));
                }).startsWith(QStringLiteral("通道号须是整数")));

    // A new channel comes after the last, without addresses.
    const ChannelChange added = sheet.addChannel();
    ASSERT_EQ(added.added.size(), 1);
    EXPECT_EQ(added.added[0], (ChannelRow{4, "", "", "", "", ""}));
    EXPECT_EQ(ChannelSheet().addChannel().added[0].td, 1);

    const ChannelChange removed = sheet.removeChannels({0, 2});
    ASSERT_EQ(removed.removed.size(), 2);
    EXPECT_EQ(removed.removed[0].id, 12);
    EXPECT_EQ(removed.removed[1].id, 11);
}

TEST(ChannelSheet, OverlapsAreFoundWithinAndAcrossChannels) {
    const QList<ChannelRow> rows = {
        // Its fields side by side: 0100-013F, 0140-017F, 0180-0183.
        {1, "0100", "0140", "0180", "", ""},
        // The print unit right after channel 1's: no overlap; the name runs
        // into its own unit.
        {2, "0184", "01A0", "", "", ""},
        // Its print unit inside channel 1's name; a bad address is no field.
        {3, "xyz", "", "0110", "", ""},
    };
    QStringList found;
    QList<ChannelSheet::Place> places;
    for (const ChannelSheet::Overlap& o : ChannelSheet::overlaps(rows)) {
        found << o.text;
        places << o.first << o.second;
    }
    EXPECT_EQ(found, (QStringList{
                         "通道 1 的显示名称（0100-013F）与通道 3 的打印单位（0110-0113）重叠",
                         "通道 2 的显示名称（0184-01C3）与通道 2 的显示单位（01A0-01DF）重叠",
                     }));
    EXPECT_EQ(places, (QList<ChannelSheet::Place>{{0, FieldKind::Name},
                                                  {2, FieldKind::PrintUnit},
                                                  {1, FieldKind::Name},
                                                  {1, FieldKind::Unit}}));
    EXPECT_TRUE(ChannelSheet(kStored).overlaps().isEmpty());
}

TEST(ChannelSheet, RowsFromAFileAreCheckedAsAWhole) {
    const QList<ChannelRow> bad = {
        {1, "0100", "0140", "0180", "", ""},
        {1, "0200", "", "", "", ""},
        {2, "FFD0", "0240", "FFFE", "", ""},
    };
    const QStringList faults = ChannelSheet::faults(bad);
    ASSERT_EQ(faults.size(), 3) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith(QStringLiteral("通道 1 出现了不止一次")));
    EXPECT_TRUE(faults[1].startsWith(QStringLiteral("通道 2 的显示名称地址不能用")));
    EXPECT_TRUE(faults[2].startsWith(QStringLiteral("通道 2 的打印单位地址不能用")));
    EXPECT_TRUE(refusal([&] { ChannelSheet::replaceAll(bad); }).contains(faults[2]));

    const ChannelChange all = ChannelSheet::replaceAll({bad[0]});
    EXPECT_TRUE(all.replaceAll);
    EXPECT_EQ(all.added, QList<ChannelRow>{bad[0]});

    // A table made elsewhere may hold such rows: they are shown, and marked.
    QList<StoredChannel> stored;
    for (const ChannelRow& row : bad) {
        stored.append({stored.size() + 1, row});
    }
    const ChannelSheet sheet(stored);
    EXPECT_TRUE(sheet.sharesChannel(0) && sheet.sharesChannel(1));
    EXPECT_FALSE(sheet.sharesChannel(2));
    EXPECT_TRUE(sheet.addressFault(2, FieldKind::Name).has_value());
    EXPECT_FALSE(sheet.addressFault(1, FieldKind::Unit).has_value());
}

} // namespace
