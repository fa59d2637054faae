// Runs a build tool's work with its command-line arguments and turns a failure into exit code 1.
#pragma once

#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

inline int runTool(int argc, char** argv, int argumentCount, const char* usage,
                   const std::function<void(const std::vector<std::string>&)>& work) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (static_cast<int>(arguments.size()) < argumentCount) {
        std::cerr << "usage: " << usage << '\n';
        return 1;
    }
    try {
        work(arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
}
