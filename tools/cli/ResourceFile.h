#pragma once
// Reading the entries of a compiled resource file (the format of the
// program's companion modules) without the toolkit: the tree of folders and
// files, each file a "type/name" path.

#include <stdexcept>
#include <string>
#include <vector>

namespace quor::cli {

class ResourceFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Every file path in the resource file, folders joined with "/". Throws
// ResourceFileError for a file that is not a resource file or is damaged.
std::vector<std::string> ResourceFilePaths(const std::string& bytes);

// The own resources the program carries, as "type name" lines; registered by
// the build that compiles them in (none in a build without pictures).
void RegisterOwnResourceNames(std::vector<std::string> lines);
const std::vector<std::string>* OwnResourceNames();

} // namespace quor::cli
