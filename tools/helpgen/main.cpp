// quor-helpgen: writes the game's help pages (compiled into the game) as
// HTML files, so that an installed game ships them for the desktop's browser.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace quor {
extern const char* const kHelpEnglish;
extern const char* const kHelpRussian;
} // namespace quor

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quor-helpgen FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const struct {
        const char* name;
        const char* page;
    } pages[] = {{"Quor-Eng.html", quor::kHelpEnglish}, {"Quor-Rus.html", quor::kHelpRussian}};
    for (const auto& p : pages) {
        std::ofstream out(folder / p.name, std::ios::binary | std::ios::trunc);
        out << p.page;
        if (!out.flush()) {
            std::fprintf(stderr, "quor-helpgen: cannot write %s\n", (folder / p.name).c_str());
            return 1;
        }
    }
    return 0;
}
