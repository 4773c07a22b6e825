// What the library and the PDF writer program say to each other. The
// library sends messages on the writer's standard input: 'D', a length of
// four bytes (least significant first) and that many printed bytes; 'R' to
// try a failed write again; 'I' to give up the pages that failed; 'E' when
// the printing ends (write the last page). The end of its input without
// 'E' (the program gone) is an 'E' that nobody waits for. The writer
// answers in lines on its standard output:
//   ready                       the file can take pages
//   ok                          after 'R' or 'I': pages are written again
//   error <pages> <reason>      a write failed; <pages> are not written
//   done <written> <given up>   after 'E': the writer ends
#pragma once

namespace pc::render::writer_protocol {

constexpr char kData = 'D', kRetry = 'R', kGiveUp = 'I', kEnd = 'E';
constexpr unsigned kMaxData = 1u << 20;

}  // namespace pc::render::writer_protocol
