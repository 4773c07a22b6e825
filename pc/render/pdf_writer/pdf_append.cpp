#include "pc/render/pdf_writer/pdf_append.h"

// Only the pointer types of the current interface.
#define POINTERHOLDER_TRANSITION 4

#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>
#include <utility>
#include <vector>

namespace pc::render {
namespace {

// Deeper trees are not made by any producer we know of; libqpdf walks the
// tree recursively, so a crafted one of thousands of levels would end the
// writer by its stack.
constexpr int kMaxTreeDepth = 256;
constexpr std::size_t kMaxTreeNodes = 1'000'000;

void open_memory(QPDF& pdf, const std::string& bytes, const char* name) {
    // Warnings of a damaged but readable file are not ours to print.
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile(name, bytes.data(), bytes.size());
}

// Walks the page tree without recursion; empty when it is one we take.
std::string check_page_tree(QPDF& pdf) {
    QPDFObjectHandle top = pdf.getRoot().getKey("/Pages");
    if (!top.isDictionary()) return "a PDF file without pages that can be read";
    std::vector<std::pair<QPDFObjectHandle, int>> todo{{top, 0}};
    std::set<QPDFObjGen> seen;
    std::size_t nodes = 0;
    while (!todo.empty()) {
        auto [node, depth] = todo.back();
        todo.pop_back();
        if (depth > kMaxTreeDepth)
            return "its page tree is more than " + std::to_string(kMaxTreeDepth) + " levels deep";
        if (++nodes > kMaxTreeNodes) return "its page tree has too many nodes";
        if (node.isIndirect() && !seen.insert(node.getObjGen()).second)
            return "its page tree has a loop";
        if (!node.isDictionary()) continue;
        QPDFObjectHandle kids = node.getKey("/Kids");
        if (!kids.isArray()) continue;
        for (int i = 0, n = kids.getArrayNItems(); i < n; ++i)
            todo.emplace_back(kids.getArrayItem(i), depth + 1);
    }
    return {};
}

}  // namespace

bool pdf_to_add_to(const std::string& bytes, std::string* why) {
    if (bytes.compare(0, 5, "%PDF-") != 0) {
        *why = "not a PDF file";
        return false;
    }
    try {
        QPDF pdf;
        open_memory(pdf, bytes, "the earlier pages");
        if (pdf.isEncrypted()) {
            *why = "an encrypted PDF file, to which no pages are added";
            return false;
        }
        if (std::string tree = check_page_tree(pdf); !tree.empty()) {
            *why = "a PDF file whose pages cannot be added to: " + tree;
            return false;
        }
        QPDFPageDocumentHelper(pdf).getAllPages();
        return true;
    } catch (const QPDFExc& e) {
        *why = e.getErrorCode() == qpdf_e_password
                   ? "an encrypted PDF file (it needs a password), to which no pages are added"
                   : "not a PDF file that can be read";
        return false;
    } catch (const std::exception&) {
        *why = "not a PDF file that can be read";
        return false;
    }
}

bool append_pdf(const std::string& earlier, const std::string& later, std::string* out,
                std::string* why) {
    try {
        QPDF all;
        open_memory(all, earlier, "the earlier pages");
        QPDF ours;
        open_memory(ours, later, "the new pages");
        QPDFPageDocumentHelper pages(all);
        for (auto& page : QPDFPageDocumentHelper(ours).getAllPages()) pages.addPage(page, false);
        QPDFWriter w(all);
        w.setOutputMemory();
        // The same bytes for the same pages, run after run.
        w.setDeterministicID(true);
        w.write();
        auto buffer = w.getBufferSharedPointer();
        out->assign(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
        return true;
    } catch (const std::exception& e) {
        *why = std::string("cannot add the pages: ") + e.what();
        return false;
    }
}

}  // namespace pc::render
