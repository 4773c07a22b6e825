#include "pc/render/paper.h"

#include <strings.h>

#include <cstdlib>

namespace pc::render {

PaperSize paper_size(Paper paper) {
    return paper == Paper::a4 ? PaperSize{210 / 25.4 * 72, 297 / 25.4 * 72} : PaperSize{612, 792};
}

bool parse_paper(const char* value, Paper* paper, std::string* error) {
    if (!value || !*value || strcasecmp(value, "letter") == 0) {
        *paper = Paper::letter;
    } else if (strcasecmp(value, "a4") == 0) {
        *paper = Paper::a4;
    } else {
        *error = std::string("ZENFOLD_PAPER is '") + value + "': use a4 or letter";
        return false;
    }
    return true;
}

Paper paper_from_environment() {
    Paper p = Paper::letter;
    std::string why;
    parse_paper(std::getenv("ZENFOLD_PAPER"), &p, &why);
    return p;
}

const char* paper_name(Paper paper) {
    return paper == Paper::a4 ? "a4" : "letter";
}

double grid_left(Paper paper) {
    return (paper_size(paper).width - 80 * kColumnWidth) / 2;
}

double grid_top(Paper paper) {
    return (paper_size(paper).height - 66 * kLineHeight) / 2;
}

}  // namespace pc::render
