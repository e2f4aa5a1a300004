// The page on hosting behind a router: English and Russian, written to the
// game folder for the browser, the English one for the other languages.

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/FileText.h"
#include "ui/help/RouterHelp.h"

namespace quor {
namespace {

TEST(RouterHelp, EachLanguageGetsItsPageInTheHelpFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quor-router-help-test";
    std::filesystem::remove_all(folder);
    struct Case {
        int language;
        const char* file;
        const char* words;
    };
    for (const Case& c :
         {Case{0, "Router-Eng.html", "Port forwarding"}, Case{1, "Router-Rus.html", "Перенаправление портов"},
          Case{2, "Router-Eng.html", "Port forwarding"}}) {
        const std::optional<std::filesystem::path> file = WriteRouterHelpFile(folder, c.language);
        ASSERT_TRUE(file) << c.language;
        EXPECT_EQ(file->filename().string(), c.file);
        const std::optional<std::string> text = ReadWholeFile(*file);
        ASSERT_TRUE(text);
        EXPECT_NE(text->find(c.words), std::string::npos);
        EXPECT_NE(text->find("25666"), std::string::npos);
        EXPECT_EQ(*text, RouterHelpPage(c.language));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace quor
