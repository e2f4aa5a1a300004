# Writes OUTPUT, a source that tells quor-cli the names of the own
# resources, from the resource collections PICTURES and SOUNDS (aliases "own/<type>/<Name>").
set(aliases "")
foreach(collection ${PICTURES} ${SOUNDS})
  file(READ ${collection} qrc)
  string(REGEX MATCHALL "alias=\"own/[a-z]+/[A-Za-z0-9_]+\"" found "${qrc}")
  list(APPEND aliases ${found})
endforeach()
set(lines "")
foreach(alias ${aliases})
  string(REGEX REPLACE "alias=\"own/([a-z]+)/([A-Za-z0-9_]+)\"" "    \"\\1 \\2\",\n" line "${alias}")
  string(APPEND lines "${line}")
endforeach()
set(content "// Generated from the own resources: do not edit.
#include \"tools/cli/ResourceFile.h\"

namespace {
const bool kRegistered = [] {
    quor::cli::RegisterOwnResourceNames({
${lines}    });
    return true;
}();
} // namespace
")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUTPUT} "${content}")
endif()
