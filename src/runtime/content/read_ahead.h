#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ports/graphics.h"

namespace trm {

class Library;

/// Reads a folder's YAML entries and drawings before the build of a clip in it needs them, a share at a time.
///
/// The first build of a stage spends most of its time parsing: its entries, which the library parses on first use, and
/// its drawings, which it keeps only while something holds them. Read ahead in the frames while the cover closes, they
/// cost the build nothing. Nothing read here changes what the build makes of it.
class ReadAhead {
public:
    /// Reads the folder of `clip`, a full name, unless the library has read that clip already.
    ReadAhead(Library& library, std::string clip);

    /// Reads on until `share` has passed or all is read; true once all is read. A broken entry or drawing ends the
    /// reading, and the build reports it.
    bool readFor(std::chrono::steady_clock::duration share);

private:
    Library& library_;
    std::string clip_;
    bool listed_ = false;
    std::string folder_;
    std::vector<std::string> entries_;
    std::vector<std::string> drawings_;
    /// The drawings read so far, until the build holds them itself.
    std::vector<std::shared_ptr<const Drawing>> held_;
};

}  // namespace trm
