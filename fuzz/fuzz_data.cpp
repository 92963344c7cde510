// A spreadsheet's bytes through the data reader, then every row through the
// merge of texts that name its columns, with and without number formats,
// and the first line as a row range: nothing may crash or hang, and a table
// read must be rectangular.
#include "FuzzSupport.h"
#include "model/DataTable.h"
#include "model/Merge.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    zep::fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const zep::DataReadResult r = zep::parseData(bytes, QStringLiteral("fuzz.csv"));
    std::vector<int> rows;
    QString error;
    zep::parseRowRange(QString::fromUtf8(bytes.left(bytes.indexOf('\n'))), r.table.rowCount(),
                       &rows, &error);
    if (!r.ok()) return 0;
    const zep::DataTable& t = r.table;
    for (const QStringList& row : t.rows)
        if (row.size() != t.columns.size()) std::abort();
    QString text;
    for (const QString& c : t.columns)
        text += QLatin1Char('{') + c + QStringLiteral("} {") + c + QStringLiteral(":#,##0.0#}원 ");
    text += QStringLiteral("{없는 열} {");
    QStringList unknown;
    for (int row = 0; row < std::min(t.rowCount(), 64); ++row) {
        zep::mergeText(text, t, row, &unknown);
        for (int col = 0; col < std::min<int>(t.columns.size(), 8); ++col)
            zep::applyNumberFormat(t.cell(row, col), t.cell(0, col));
    }
    return 0;
}
