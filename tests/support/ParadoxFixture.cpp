/*
 * Creates a Paradox file through pxlib and inserts the records one at a time, turning each variant
 * into a pxlib value. Columns and record values are matched by position. The first failure stops
 * the inserts and makes the result false, but the document is still closed and deleted.
 */
#include "ParadoxFixture.h"

#include <QFile>
#include <cstring>
#include <memory>
// pxlib's header declares no C linkage of its own.
extern "C" {
#include <paradox.h>
}

namespace kiv::test {

QList<ParadoxColumn> channelColumns(char tdType, int tdLength) {
    return {{"td", tdType, tdLength}, {"nameaddr", pxfAlpha, 10}, {"unitaddr", pxfAlpha, 10},
            {"puaddr", pxfAlpha, 10}, {"name", pxfAlpha, 20},     {"unit", pxfAlpha, 20}};
}

bool writeParadox(const QString& path, const QList<ParadoxColumn>& columns,
                  const QList<QList<ParadoxValue>>& records) {
    PX_boot();
    pxdoc_t* doc = PX_new();
    if (doc == nullptr) {
        return false;
    }
    const auto n = static_cast<int>(columns.size());
    // pxlib takes the field array over and frees it with the document.
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, sizeof(pxfield_t) * n, "fields"));
    for (int i = 0; i < n; ++i) {
        fields[i].px_fname =
            static_cast<char*>(doc->malloc(doc, columns[i].name.size() + 1, "name"));
        // The size plus one carries the terminating zero along.
        std::memcpy(fields[i].px_fname, columns[i].name.constData(), columns[i].name.size() + 1);
        fields[i].px_ftype = columns[i].type;
        fields[i].px_flen = columns[i].length;
        fields[i].px_fdc = 0;
    }
    bool ok = PX_create_file(doc, fields, n, QFile::encodeName(path).constData(),
                             pxfFileTypNonIndexDB) == 0;
    PX_set_parameter(doc, "tablename", "Kiv_ChanDisplay");
    for (const QList<ParadoxValue>& record : records) {
        if (!ok) {
            break;
        }
        auto** values = static_cast<pxval_t**>(doc->malloc(doc, sizeof(pxval_t*) * n, "values"));
        // Holds the text buffers that the pxlib values point into, so it must live until the
        // insert is done. The list may move its QByteArrays as it grows, but their heap buffers
        // stay where they are.
        QList<QByteArray> keep;
        for (int i = 0; i < n; ++i) {
            MAKE_PXVAL(doc, values[i]);
            values[i]->type = static_cast<unsigned char>(columns[i].type);
            // A record shorter than the columns yields the empty alternative here, which becomes a
            // null field.
            const ParadoxValue& v = record.value(i);
            // The variant, not the column type, picks the union member, so callers must pass a
            // long for integer columns and a double for number columns.
            if (const auto* l = std::get_if<long>(&v)) {
                values[i]->value.lval = *l;
            } else if (const auto* d = std::get_if<double>(&v)) {
                values[i]->value.dval = *d;
            } else if (const auto* s = std::get_if<QByteArray>(&v)) {
                keep << *s;
                values[i]->value.str.val = keep.back().data();
                values[i]->value.str.len = static_cast<int>(keep.back().size());
            } else {
                values[i]->isnull = 1;
            }
        }
        ok = PX_insert_record(doc, values) >= 0;
        for (int i = 0; i < n; ++i) {
            FREE_PXVAL(doc, values[i]);
        }
        doc->free(doc, values);
    }
    PX_close(doc);
    PX_delete(doc);
    return ok;
}

} // namespace kiv::test
