/*
 * Starts the game off screen from the command-line options, then answers commands from standard
 * input one at a time until the input ends.
 */
#include "driver.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    Cadenzo::Options options;
    std::string message;
    switch (Cadenzo::ParseOptions(argc, argv, true, options, message)) {
        case Cadenzo::OptionsResult::Exit:
            std::printf("%s\n", message.c_str());
            return 0;
        case Cadenzo::OptionsResult::Error:
            std::fprintf(stderr, "cadenzo-drive: %s\n", message.c_str());
            // Status 2 marks bad options; 1 is a failed start or a failed command.
            return 2;
        case Cadenzo::OptionsResult::Run:
            break;
    }
    Cadenzo::GameHost host(options, Cadenzo::GameHost::Mode::Offscreen);
    std::string error;
    if (!host.Start(error)) {
        std::fprintf(stderr, "cadenzo-drive: %s\n", error.c_str());
        return 1;
    }
    Cadenzo::Driver driver(host);
    for (std::string line; std::getline(std::cin, line);) {
        // An empty line gets no answer, so a caller must not wait for one.
        if (line.empty()) continue;
        // The caller waits for each answer: it goes out at once.
        std::cout << driver.Execute(line) << '\n' << std::flush;
    }
    host.Quit();
    // A failed command doesn't end the loop; later lines still run.
    return driver.AnyFailed() ? 1 : 0;
}
