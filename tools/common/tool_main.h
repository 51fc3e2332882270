#pragma once

#include <exception>
#include <iostream>

#include "platform/headless.h"

namespace trm {

/// Runs a tool's work under a headless Qt and returns its exit status. What it throws goes to standard error.
int runTool(const auto& work) {
    const HeadlessQt qt;
    try {
        work();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace trm
