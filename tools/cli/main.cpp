#include <exception>
#include <iostream>

#include "tools/cli/Commands.h"

int main(int argc, char** argv) {
    // Input faults are reported by the commands; anything else still ends
    // with a message and a status, never an abort.
    try {
        return quor::cli::Run(quor::cli::Args(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "quor-cli: " << e.what() << "\n";
        return 3;
    }
}
