#pragma once
// Reading the entries of a compiled resource file (the format of the
// program's companion modules) without the toolkit: the tree of folders and
// files, each file a "type/name" path.

#include <string>
#include <vector>

#include "storage/ModuleFile.h"

namespace quor::cli {

using ResourceFileError = ModuleFileError;

// Every file path in the resource file, folders joined with "/". Throws
// ResourceFileError for a file that is not a resource file or is damaged:
// the same check the game makes before it opens a module.
inline std::vector<std::string> ResourceFilePaths(const std::string& bytes) {
    return ModuleFilePaths(bytes);
}

// The own resources the program carries, as "type name" lines; registered by
// the build that compiles them in (none in a build without pictures).
void RegisterOwnResourceNames(std::vector<std::string> lines);
const std::vector<std::string>* OwnResourceNames();

} // namespace quor::cli
