#include "tools/modulegen/PhraseFile.h"

#include <QFile>
#include <memory>
#include <stdexcept>

namespace quor {
namespace detail {
// The window compiles the table in; this tool reads it from its file instead
// and never asks for the built-in one.
extern const unsigned char kBuiltInPhraseText[] = {0};
extern const std::size_t kBuiltInPhraseSize = 0;
} // namespace detail

namespace modulegen {

namespace {
std::unique_ptr<PhraseTable>& Table() {
    static std::unique_ptr<PhraseTable> table;
    return table;
}
} // namespace

void LoadPhraseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray text = file.readAll();
    Table() =
        std::make_unique<PhraseTable>(PhraseTable::Parse(std::string_view(text.constData(), text.size())));
}

const PhraseTable& ModulePhrases() {
    if (!Table()) throw std::runtime_error("the phrase table was not read");
    return *Table();
}

} // namespace modulegen
} // namespace quor
