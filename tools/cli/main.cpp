#include <exception>
#include <iostream>

#include "tools/cli/Commands.h"
#ifdef QUOR_CLI_ONLINE
#include "tools/cli/online/RatedSeriesCommand.h"
#endif

int main(int argc, char** argv) {
    // Input faults are reported by the commands; anything else still ends
    // with a message and a status, never an abort.
    try {
        quor::cli::CommandTable more;
#ifdef QUOR_CLI_ONLINE
        more["rated-series"] = quor::cli::RunRatedSeries;
#endif
        return quor::cli::Run(quor::cli::Args(argv + 1, argv + argc), std::cin, std::cout, std::cerr, more);
    } catch (const std::exception& e) {
        std::cerr << "quor-cli: " << e.what() << "\n";
        return 3;
    }
}
