#pragma once
// The companion modules' file format (a compiled resource file: header, tree
// of folders and files, names, data), read without the toolkit. Every offset
// a resource loader would follow is checked here first, so that a damaged
// file is refused before the loader sees it.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

class ModuleFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// No module comes near this size; a larger file is not read.
inline constexpr std::size_t kMaxModuleBytes = 256u << 20;
// A compressed entry may not claim to unpack to more than this.
inline constexpr std::size_t kMaxModuleEntryBytes = 64u << 20;

// Every file path in the module, folders joined with "/". Throws
// ModuleFileError for a file that is not a module or is damaged anywhere a
// loader would read: header, tree, names, data and compressed sizes.
std::vector<std::string> ModuleFilePaths(std::string_view bytes);
// The same check without the paths.
bool ModuleFileIntact(std::string_view bytes);

} // namespace quor
