/*
 * Lists, for each module file, every picture it must hold: the resource type, the name, and a
 * deferred painter that makes the image only when called. Collector gathers these entries in order
 * and drops a still picture whose type and name were already listed. The painters capture their
 * arguments by value, so they stay valid after the loops end and can be run later on any thread.
 */
#include "tools/modulegen/Backgrounds.h"
#include "tools/modulegen/DeckFaces.h"
#include "tools/modulegen/GraphicsPictures.h"
#include "tools/modulegen/ModuleBacks.h"
#include "tools/modulegen/ModulePicture.h"
#include "ui/ModuleNames.h"

#include <QSet>

namespace quor::modulegen {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

class Collector {
  public:
    void Still(const QString& type, const QString& name, std::function<QImage()> paint) {
        // The first painter given for a type and name wins; any later entry with the same key is
        // ignored.
        if (seen_.contains(type + "/" + name)) return;
        seen_.insert(type + "/" + name);
        content_.push_back({type, name, std::move(paint), {}});
    }
    void Animated(const QString& name, std::function<assetgen::GifAnimation()> animate) {
        // Animated entries are recorded without a duplicate check.
        seen_.insert("gif/" + name);
        content_.push_back({"gif", name, {}, std::move(animate)});
    }
    ModuleContent Take() { return std::move(content_); }

  private:
    QSet<QString> seen_;
    ModuleContent content_;
};

} // namespace

ModuleContent DeckModuleContent(const QString& module) {
    Collector c;
    const std::string m = module.toStdString();
    for (int deck = 1; deck <= kLastDeck; ++deck) {
        // Only the decks belonging to this module are painted.
        if (DeckModule(deck) != m) continue;
        const bool narrow = !FullWidthDeck(deck);
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank) {
                // Ranks run from 2 to 14. The ace (14) uses the ace prefix, 11 to 13 the deck
                // prefix, and 2 to 10 the pip prefix; each can pick a different look.
                const QString prefix = Q(rank == 14   ? AcePrefix(deck)
                                         : rank >= 11 ? DeckPrefix(deck)
                                                      : PipPrefix(deck));
                const DeckLook look = LookOf(module, prefix);
                // Each of the 52 cards yields a small face, a large face and the sharp large face,
                // so three pictures per card.
                for (bool large : {false, true})
                    c.Still("png", Q(FaceResourceName(deck, suit, rank, large)),
                            [=] { return DeckFace(look, suit, rank, large, narrow); });
                // The larger face at twice the pixels, for screens of device pixel ratio 2.
                c.Still("png", Q(FaceResourceName(deck, suit, rank, true) + kSharpSuffix),
                        [=] { return DeckFace(look, suit, rank, true, narrow, 2); });
            }
        for (int suit = 0; suit < 4; ++suit) {
            const DeckLook look = LookOf(module, Q(IconPrefix(deck)));
            c.Still("png", Q(SuitIconResourceName(deck, suit)), [=] { return DeckSuitIcon(look, suit); });
        }
    }
    // The backs live only in the B deck module.
    if (m == kDecksB)
        for (int set = 1; set <= kLastBackSet; ++set)
            for (int back = 1; back <= BackCount(set); ++back)
                for (int size = 0; size < 3; ++size) {
                    // Size 0 is the small back, 1 the full-width back and 2 the narrow back. The
                    // sharp copy is added only for sizes 1 and 2, since the small back has no
                    // ratio-2 form.
                    c.Still("png", Q(BackResourceName(set, back, size > 0, size == 1)),
                            [=] { return ModuleBack(set, back, size); });
                    if (size > 0)
                        c.Still("png", Q(BackResourceName(set, back, true, size == 1) + kSharpSuffix),
                                [=] { return ModuleBack(set, back, size, 2); });
                }
    return c.Take();
}

ModuleContent BackgroundModuleContent() {
    Collector c;
    for (int picture = 1; picture <= kLastBackgroundPicture; ++picture)
        for (int colour = 0; colour < kBackgroundColours; ++colour) {
            // Each picture and colour pair goes only to the module that BackgroundModule names.
            if (BackgroundModule(picture, colour) != kBackgrounds) continue;
            for (bool large : {false, true})
                c.Still("jpeg", Q(BackgroundResourceName(picture, colour, large)),
                        [=] { return TableBackground(picture, colour, large); });
        }
    return c.Take();
}

ModuleContent GraphicsModuleContent() {
    Collector c;
    c.Still("jpeg", "BGLilu", [] { return ThemedBackground(); });
    // Each themed dialog gets one background, plus overlays and a heading for every language code.
    for (const ThemedDialog& d : ThemedDialogs()) {
        const QString name = d.Name;
        c.Still("jpeg", "GForm" + name, [=] { return DialogBackground(name); });
        for (const std::string& code : PictureLanguageCodes()) {
            const QString lang = Q(code);
            c.Still("png", "GForm" + name + lang, [=] { return DialogOverlay(name, lang, false); });
            // The lower-heading overlay is added only for dialogs flagged to have one; its name
            // inserts "L" before the language code.
            if (d.SecondOverlay)
                c.Still("png", "GForm" + name + "L" + lang, [=] { return DialogOverlay(name, lang, true); });
            c.Still("png", name + lang, [=] { return DialogHeading(name, lang); });
        }
    }
    for (const DialogIcon& icon : DialogIcons()) {
        const QString name = icon.Name;
        const int frames = icon.Frames;
        c.Still("png", name, [=] { return IconStrip(name, frames); });
    }
    c.Still("png", "GTouch", [] { return TouchStrip(); });
    for (const char* emblem : {"GifF", "GifB", "GifG"}) {
        const QString name = emblem;
        c.Animated(name, [=] { return ClubEmblem(name); });
    }
    return c.Take();
}

} // namespace quor::modulegen
