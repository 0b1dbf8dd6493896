// Any bytes handed to the PDF extraction end in a text, never a crash, and
// poppler keeps quiet.
#include "intake/PdfText.h"

#include <QCoreApplication>

#include <cstdint>

// The PDF reader is a module found beside the program, which takes an
// application object to tell where the program is. It is loaded here, ahead
// of the first input, so that the fuzzer counts its coverage from the start.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    (void)tevilo::_extractPdfTextInWorker(QByteArray());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = tevilo::_extractPdfTextInWorker(bytes);
    (void)text;
    return 0;
}
