#pragma once
// The toolkit's own texts (the Yes and No of a question, Ok and Cancel, the
// file dialogs) in the game's language, from the Qt translations installed
// with the system.

#include <QString>
#include <memory>

class QTranslator;

namespace quor {

class StandardTexts {
  public:
    StandardTexts();
    ~StandardTexts();
    // Installs the toolkit's texts for language 0..9; English needs none.
    // False when the language's translation file is not installed.
    bool Apply(int language);
    // The locale name of the toolkit's translation for a language ("ru", "zh_CN").
    static QString LocaleName(int language);

  private:
    std::unique_ptr<QTranslator> translator_;
    bool installed_ = false;
};

} // namespace quor
