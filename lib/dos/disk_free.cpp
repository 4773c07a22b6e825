// The free space of drive C:, in the terms DOS gave it (INT 21h 36h):
// clusters of 64 sectors of 512 bytes, at most 65535 of them, so that a
// program multiplying them in a long gets no more than DOS could report.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "capi/guard.h"
#include "dos/dos_api.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

constexpr unsigned kSector = 512, kPerCluster = 64;

bool space(unsigned drive, unsigned& avail, unsigned& total) {
    if (drive != 0 && drive != 3) return false;
    // The drive's own directory: the parent of a name at its root.
    const std::string root = std::filesystem::path(guarded([] { return pc::dos_host_file("\\X"); }))
                                 .parent_path()
                                 .string();
    std::error_code failed;
    if (root.empty()) return false;
    const std::filesystem::space_info fs = std::filesystem::space(root, failed);
    if (failed) return false;
    auto clusters = [](std::uintmax_t bytes) {
        const std::uintmax_t n = bytes / (kSector * kPerCluster);
        return static_cast<unsigned>(n > 0xFFFF ? 0xFFFF : n);
    };
    avail = clusters(fs.available);
    total = clusters(fs.capacity);
    return true;
}

}  // namespace

extern "C" {

void zfdos_getdfree(unsigned char drive, struct dfree* d) {
    if (!d) return;
    unsigned avail = 0, total = 0;
    if (!space(drive, avail, total)) {
        d->df_sclus = 0xFFFF;
        return;
    }
    d->df_avail = avail, d->df_total = total, d->df_bsec = kSector, d->df_sclus = kPerCluster;
}

unsigned zfdos_dos_getdiskfree(unsigned drive, struct diskfree_t* d) {
    unsigned avail = 0, total = 0;
    if (!d || !space(drive, avail, total)) return 15;
    d->avail_clusters = avail, d->total_clusters = total;
    d->bytes_per_sector = kSector, d->sectors_per_cluster = kPerCluster;
    return 0;
}

}  // extern "C"
