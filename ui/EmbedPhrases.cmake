# Writes the bytes of INPUT into OUTPUT as the definition of the built-in
# phrase text (see ui/Phrases.cpp). Run as a script: cmake -DINPUT=... -DOUTPUT=... -P
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from res/phrases.tsv by ui/EmbedPhrases.cmake.\n"
  "#include <cstddef>\n\n"
  "namespace quor::detail {\n"
  "extern const unsigned char kBuiltInPhraseText[];\n"
  "extern const std::size_t kBuiltInPhraseSize;\n"
  "const unsigned char kBuiltInPhraseText[] = {\n${bytes}0x00};\n"
  "const std::size_t kBuiltInPhraseSize = sizeof(kBuiltInPhraseText) - 1;\n"
  "} // namespace quor::detail\n")
# Touch the output only when its content changes, so an unchanged table does not recompile.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
