#pragma once

#include <QByteArray>

#include <vector>

namespace tevilo::testing {

// A PDF written by hand, of `pages` pages that all show one content stream:
// `busyOps` paths that are drawn nowhere, then one line of text, "A slow
// page". The file stays small, while every page costs the reader all of
// those operations (some 5 ms of processor time per thousand in the
// sanitized test build): a long extraction to stop in the middle of.
inline QByteArray makeSlowPdf(int pages, int busyOps)
{
    QByteArray content;
    content.reserve(qsizetype(busyOps) * 14 + 64);
    for (int i = 0; i < busyOps; ++i)
        content += "0 0 m 1 1 l n\n";
    content += "BT /F1 12 Tf 40 800 Td (A slow page) Tj ET\n";

    std::vector<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        QByteArray(), // the page tree, below
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray kids;
    for (int i = 0; i < pages; ++i) {
        kids += QByteArray::number(int(objects.size()) + 1) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
                          "/Resources << /Font << /F1 4 0 R >> >> /Contents 3 0 R >>");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>";

    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(qulonglong(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(qulonglong(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(qulonglong(objects.size() + 1)) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace tevilo::testing
