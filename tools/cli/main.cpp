#include <iostream>

#include "tools/cli/Commands.h"

int main(int argc, char** argv) {
    return quor::cli::Run(quor::cli::Args(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
