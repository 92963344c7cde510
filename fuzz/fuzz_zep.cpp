// A document's bytes through the reader, then written, read and written
// again: what the writer wrote must read back to the same document, so the
// second writing gives the same bytes.
#include "FuzzSupport.h"
#include "model/ZepFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    zep::fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Picture paths resolve below a folder that is not there.
    const QString app = QStringLiteral("/nonexistent-zephyra-fuzz");
    zep::Document first;
    zep::ReadReport report;
    if (!zep::parseDocument(first, app,
                            QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                            &report))
        return 0;
    const QByteArray written = zep::serializeDocument(first, app);
    zep::Document second;
    zep::ReadReport again;
    if (!zep::parseDocument(second, app, written, &again)) std::abort();
    if (!again.losses.isEmpty()) std::abort();
    if (zep::serializeDocument(second, app) != written) std::abort();
    return 0;
}
