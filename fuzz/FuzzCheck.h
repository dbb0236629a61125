#pragma once
// What every fuzz target shares: a finding stops the run with the input shown.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzzcheck {

[[noreturn]] inline void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "finding: %s for \"%.*s\"\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

} // namespace fuzzcheck
