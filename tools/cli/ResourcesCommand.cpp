// quor-cli resources [MODULE]: the pictures and sounds the program's own
// resources, or a companion module file, answer, one "type name" per line.

#include <algorithm>
#include <optional>
#include <ostream>

#include "storage/FileText.h"
#include "tools/cli/Commands.h"
#include "tools/cli/ResourceFile.h"

namespace quor::cli {

namespace {

const char* const kTypes[] = {"bitmap", "png", "jpeg", "gif", "wave", "midi", "cursor"};

bool KnownType(const std::string& type) {
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

} // namespace

int RunResources(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
    if (args.size() > 1) {
        err << "usage: quor-cli resources [MODULE]\n";
        return 2;
    }
    std::vector<std::string> lines;
    if (args.empty()) {
        const std::vector<std::string>* own = OwnResourceNames();
        if (!own) {
            err << "quor-cli resources: this build carries no own pictures or sounds\n";
            return 1;
        }
        lines = *own;
    } else {
        const std::optional<std::string> bytes = ReadWholeFile(args[0], kMaxModuleBytes);
        if (!bytes) {
            err << "quor-cli resources: cannot read " << args[0] << "\n";
            return 1;
        }
        try {
            for (const std::string& path : ResourceFilePaths(*bytes)) {
                // "<type>/<name>": anything else in the file is not a resource the program asks for.
                const auto slash = path.find('/');
                if (slash == std::string::npos || path.find('/', slash + 1) != std::string::npos) continue;
                const std::string type = path.substr(0, slash);
                if (KnownType(type)) lines.push_back(type + " " + path.substr(slash + 1));
            }
        } catch (const ResourceFileError& e) {
            err << "quor-cli resources: " << args[0] << ": " << e.what() << "\n";
            return 1;
        }
    }
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) out << line << "\n";
    return 0;
}

} // namespace quor::cli
