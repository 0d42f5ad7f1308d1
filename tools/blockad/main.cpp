// Writes a plain promotion artwork bundle: tessaly-blockad OUT WIDTH HEIGHT RRGGBBAA.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "blockad/BlockAdWriter.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: tessaly-blockad OUT WIDTH HEIGHT RRGGBBAA\n");
        return 2;
    }
    int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    char* end = nullptr;
    unsigned long rgba = std::strtoul(argv[4], &end, 16);
    // atoi gives 0 for text that is no number, so the lower bound turns it away; *end catches
    // characters left over after the hex digits. The upper bound keeps the pixel buffer to 64 MiB
    // (4096 × 4096 × 4).
    if (width < 1 || height < 1 || width > 4096 || height > 4096 || !end || *end) {
        std::fprintf(stderr, "tessaly-blockad: bad size or colour\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    std::string bytes = BlockAdWriter::Write(BlockAdWriter::Plain(width, height, static_cast<uint32_t>(rgba)));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed, so this test also covers that.
    if (!out) {
        std::fprintf(stderr, "tessaly-blockad: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
