/*
 * Keeps one QTranslator that is reloaded for each language and installed only while a non-English
 * language is active. Apply always removes the previous installation first. The destructor removes
 * it too, so the application is not left holding the translator after this object is destroyed.
 */
#include "ui/StandardTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quor {

StandardTexts::StandardTexts() : translator_(std::make_unique<QTranslator>()) {}

StandardTexts::~StandardTexts() {
    if (installed_) QCoreApplication::removeTranslator(translator_.get());
}

QString StandardTexts::LocaleName(int language) {
    static const char* const names[] = {"en", "ru", "de", "fr", "es", "zh_CN", "it", "cs", "ja", "ko"};
    // A language outside 0..9 falls back to "en".
    return language >= 0 && language < 10 ? names[language] : "en";
}

bool StandardTexts::Apply(int language) {
    if (installed_) {
        QCoreApplication::removeTranslator(translator_.get());
        installed_ = false;
    }
    if (language == 0) return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator_->load("qtbase_" + LocaleName(language), folder)) return false;
    installed_ = QCoreApplication::installTranslator(translator_.get());
    return installed_;
}

} // namespace quor
