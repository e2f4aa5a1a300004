/*
 * Builds a small resource file by hand, writes it to the temp directory and runs "resources" on it
 * through Run. The command must print one "type name" line for each file, sorted. Empty, foreign,
 * truncated or self-looping bytes must make ResourceFilePaths throw ResourceFileError, and the
 * command must return 1 with a message naming itself; a missing file gives 1 and two arguments
 * give 2. When modules are built, each module's listing must match ModulePictureNames, and the
 * binary run without a file must list its own resources.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/cli/Commands.h"
#include "tools/cli/ResourceFile.h"
#include "ui/ModuleNames.h"

namespace quor::cli {
namespace {

// A resource file of version 1 written by hand: root -> "png" -> the given names.
class TinyResourceFile {
  public:
    // The layout is the magic, the version and three offsets (tree, data, names) in a 20-byte
    // header, then the tree, the data and the names. Every number is big-endian.
    explicit TinyResourceFile(const std::vector<std::string>& files) {
        std::string names, tree, data;
        // A name entry is a 16-bit length, a 32-bit hash and one 16-bit unit per char, and its
        // offset within the names block is returned for the tree to point at.
        auto name = [&](const std::string& text) {
            const std::uint32_t at = std::uint32_t(names.size());
            U16(names, std::uint16_t(text.size()));
            U32(names, 0); // the hash is not needed to list
            for (char c : text) U16(names, std::uint16_t(c));
            return at;
        };
        // Node 0: root with one child (node 1); node 1: "png" with the files from node 2.
        U32(tree, 0);
        // Flag 2 marks a directory node: 4-byte name, 2-byte flags, 4-byte child count and 4-byte
        // first child index, 14 bytes in all.
        U16(tree, 2);
        U32(tree, 1);
        U32(tree, 1);
        U32(tree, name("png"));
        U16(tree, 2);
        U32(tree, std::uint32_t(files.size()));
        U32(tree, 2);
        for (const std::string& f : files) {
            U32(tree, name(f));
            // A file node is a name, flags 0, two 16-bit zeros and the offset of its data, also 14
            // bytes, so every node has the same size.
            U16(tree, 0);
            U16(tree, 0);
            U16(tree, 0);
            U32(tree, std::uint32_t(data.size()));
            // Each file's data is a 32-bit length of 1 followed by a single byte.
            U32(data, 1);
            data += 'x';
        }
        bytes = "qres";
        U32(bytes, 1);
        const std::uint32_t header = 20;
        U32(bytes, header);
        U32(bytes, header + std::uint32_t(tree.size()));
        U32(bytes, header + std::uint32_t(tree.size() + data.size()));
        bytes += tree + data + names;
        treeAt = header;
    }
    std::string bytes;
    std::size_t treeAt = 0;

  private:
    static void U32(std::string& s, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xFF);
    }
    static void U16(std::string& s, std::uint16_t v) {
        s += char(v >> 8);
        s += char(v & 0xFF);
    }
};

std::filesystem::path WriteTemp(const std::string& name, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

int RunCli(const Args& args, std::string& out, std::string& err) {
    std::istringstream in;
    std::ostringstream o, e;
    const int status = Run(args, in, o, e);
    out = o.str();
    err = e.str();
    return status;
}

TEST(Resources, ListsAModuleFileAsTypeAndName) {
    const TinyResourceFile tiny({"Ch5ABoyB", "Ch02Rhi"});
    const auto path = WriteTemp("quor-tiny.rcc", tiny.bytes);
    std::string out, err;
    EXPECT_EQ(RunCli({"resources", path.string()}, out, err), 0) << err;
    // The output is sorted: "Ch02Rhi" comes before "Ch5ABoyB" because '0' sorts before '5'.
    EXPECT_EQ(out, "png Ch02Rhi\npng Ch5ABoyB\n");
    std::filesystem::remove(path);
}

TEST(Resources, DamagedOrMissingFilesAreReportedNotCrashedOn) {
    const TinyResourceFile tiny({"Ch02"});
    std::string selfLoop = tiny.bytes;
    // The "png" folder names the root as its first child.
    selfLoop[tiny.treeAt + 14 + 10 + 3] = 0;
    const std::string cases[] = {"", "MZ not a module at all", tiny.bytes.substr(0, 30), selfLoop};
    for (const std::string& bytes : cases) {
        EXPECT_THROW(ResourceFilePaths(bytes), ResourceFileError) << bytes.size();
        const auto path = WriteTemp("quor-bad.rcc", bytes);
        std::string out, err;
        EXPECT_EQ(RunCli({"resources", path.string()}, out, err), 1);
        EXPECT_TRUE(out.empty());
        EXPECT_NE(err.find("quor-cli resources"), std::string::npos);
        std::filesystem::remove(path);
    }
    std::string out, err;
    // A path that does not exist gives status 1; two paths are a usage error and give 2.
    EXPECT_EQ(RunCli({"resources", "/no/such/JexCards06A.dll"}, out, err), 1);
    EXPECT_EQ(RunCli({"resources", "a", "b"}, out, err), 2);
}

#ifdef QUOR_BUILT_MODULES
TEST(Resources, EveryBuiltModuleListsExactlyItsNames) {
    for (const std::string& module : PictureModules()) {
        std::string out, err;
        ASSERT_EQ(RunCli({"resources", std::string(QUOR_BUILT_MODULES) + "/" + module}, out, err), 0) << err;
        std::vector<std::string> expected;
        for (const ModuleEntry& e : ModulePictureNames(module)) expected.push_back(e.Type + " " + e.Name);
        std::sort(expected.begin(), expected.end());
        std::string joined;
        for (const std::string& line : expected) joined += line + "\n";
        EXPECT_EQ(out, joined) << module;
    }
}

TEST(Resources, TheCommandListsTheOwnResources) {
    // The built binary is run with no file argument, and its output must include these lines.
    FILE* pipe = popen((std::string(QUOR_CLI) + " resources").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    for (const char* line : {"bitmap Ch02\n", "png Ch02B\n", "jpeg FonG\n", "jpeg FonGB\n", "gif GifMenu1\n",
                             "cursor CURHAND\n", "bitmap Ob07Su\n", "png GCard0Sm\n", "wave WOpenFo\n",
                             "wave WWrongs\n", "wave STimerA\n", "midi MidiSong\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
}
#endif

} // namespace
} // namespace quor::cli
