/*
 * Finds the project's folders and writes small content folders for tests.
 */
#include "support/test_host.h"

#include <fstream>

namespace trm {

std::filesystem::path sourceFolder() {
    return TERUMIKA_SOURCE_DIR;
}

std::filesystem::path realContent() {
    return sourceFolder() / "content";
}

void TempFolder::write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories((path() / file).parent_path());
    std::ofstream(path() / file, std::ios::binary) << text;
}

// TempFolder is the first base, so path() is valid when Headless receives it; the files follow
// once Headless is built.
TestHost::TestHost(const std::string& yaml, const std::string& svg, Size screen)
    : Headless({.content = path(), .screen = screen}) {
    write("t/clips.yaml", yaml);
    write("t/art.svg", "<svg>" + svg + "</svg>");
}

}  // namespace trm
