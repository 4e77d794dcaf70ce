// Names each missing or broken file once on standard error, however often the game asks for it.
#pragma once

#include <cstdio>
#include <set>
#include <string>

namespace engine {

class Warnings {
public:
    void cannotLoad(const char* kind, const std::string& file) {
        if (named_.insert(file).second) std::fprintf(stderr, "Cannot load the %s %s\n", kind, file.c_str());
    }

    const std::set<std::string>& files() const { return named_; }

private:
    std::set<std::string> named_;
};

}  // namespace engine
