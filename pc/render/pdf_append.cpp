#include "pc/render/pdf_append.h"

// Only the pointer types of the current interface.
#define POINTERHOLDER_TRANSITION 4

#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace pc::render {
namespace {

void open_memory(QPDF& pdf, const std::string& bytes) {
    // Warnings of a damaged but readable file are not ours to print.
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("the earlier pages", bytes.data(), bytes.size());
}

}  // namespace

bool readable_pdf(const std::string& bytes, std::string* why) {
    if (bytes.compare(0, 5, "%PDF-") != 0) {
        *why = "not a PDF file";
        return false;
    }
    try {
        QPDF pdf;
        open_memory(pdf, bytes);
        QPDFPageDocumentHelper(pdf).getAllPages();
        return true;
    } catch (const std::exception&) {
        *why = "not a PDF file that can be read";
        return false;
    }
}

bool append_pdf(const std::string& earlier, const std::string& later_path,
                const std::string& out_path, std::string* why) {
    try {
        QPDF all;
        open_memory(all, earlier);
        QPDF later;
        later.setSuppressWarnings(true);
        later.processFile(later_path.c_str());
        QPDFPageDocumentHelper pages(all);
        for (auto& page : QPDFPageDocumentHelper(later).getAllPages()) pages.addPage(page, false);
        QPDFWriter w(all, out_path.c_str());
        // The same bytes for the same pages, run after run.
        w.setDeterministicID(true);
        w.write();
        return true;
    } catch (const std::exception& e) {
        *why = std::string("cannot add the pages: ") + e.what();
        return false;
    }
}

}  // namespace pc::render
