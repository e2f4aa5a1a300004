/*
 * Fills the CardPictures slots and the table background, reading each picture from the own images
 * or from a companion module opened through OpenModule, and rewriting the settings to a fallback
 * whenever a module cannot be opened. LoadFaces settles the deck, reads the faces, their
 * double-density copies and the suit icons, rebuilds the geometry for the deck's width and ends by
 * calling LoadBacks, which can reset the deck and call LoadFaces again. Face, SharpFace and the
 * loaders all index faces by FaceSlot's numbering.
 */
#include "ui/modules/CardPictures.h"
#include "ui/PhraseRows.h"

#include "ui/ModuleNames.h"
#include "ui/Phrases.h"
#include "ui/Pictures.h"
#include "ui/modules/ModuleFiles.h"

#include <QPainter>
#include <QStringList>
#include <memory>

namespace quor {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A slot picture of the small size: the face fills the 69 x 94 bitmap slot.
QImage SmallSlot(const QImage& picture) {
    if (picture.isNull() || picture.size() == QSize(69, 94)) return picture;
    return picture.scaled(69, 94, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The twice-as-dense picture of a name, marked with its device pixel ratio; null
// when the source has none or it is not exactly twice the plain one.
QImage SharpSlot(QImage picture, const QImage& plain) {
    // Only a source of exactly twice the plain picture's width and height is kept; any other size,
    // or a missing plain picture, gives null. The plain picture passed in is the one after
    // SmallSlot, so at the small size only 138 x 188 passes.
    if (picture.isNull() || plain.isNull() || picture.size() != plain.size() * 2) return {};
    picture.setDevicePixelRatio(2);
    return picture;
}

// Clears every pixel whose colour is exactly #C0C0C0, whatever its alpha, to fully transparent
// black; pixels only near that grey keep their colour.
QImage KeyedIcon(const QImage& slot) {
    QImage keyed = slot.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((row[x] & 0xFFFFFF) == 0xC0C0C0) row[x] = 0;
    }
    return keyed;
}

// A module's suit icon drawn into the 20 x 20 slot, transparent on #C0C0C0.
QImage IconSlot(const QImage& picture) {
    if (picture.isNull()) return {};
    // RGB32 has no alpha, so the picture's transparent areas show the grey fill, which KeyedIcon
    // then clears; soft edges blended with the grey are not exact matches and remain.
    QImage slot(20, 20, QImage::Format_RGB32);
    slot.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&slot);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, 20, 20), picture);
    p.end();
    return KeyedIcon(slot);
}

} // namespace

// Worked: value 13 (ace) in suit index 3 gives face 14 and (14 - 6) * 4 + 3 + 1 = 36. Value 1
// (two) in suit index 0 gives face 2 and 41 + 0 + 0 = 41, and face 5 in suit 3 gives 56. Slots
// 37..40 are never produced here. A suit not in kDeckSuits or a value below 1 gives 0.
int FaceSlot(CardCode card) {
    const int rank = RankValue(card); // 1 = two .. 13 = ace
    int suit = -1;
    for (int s = 0; s < 4; ++s)
        if (card.suit == kDeckSuits[s]) suit = s;
    if (rank < 1 || suit < 0) return 0;
    const int face = rank + 1; // 2..14
    if (face >= 6) return (face - 6) * 4 + suit + 1;
    return 41 + (face - 2) * 4 + suit;
}

QImage CardPictures::Face(CardCode card) const {
    const int slot = FaceSlot(card);
    return slot ? faces[slot] : QImage();
}

QImage CardPictures::SharpFace(CardCode card) const {
    const int slot = FaceSlot(card);
    return slot ? sharpFaces[slot] : QImage();
}

QString ModuleNoticeText(const ModuleFolders& folders, const QString& file, int language) {
    // A file that FindModuleFile cannot locate is reported as missing; a file it does find is
    // reported as incorrect.
    const RowKey row = FindModuleFile(folders, file).isEmpty() ? Row::CannotFindFile : Row::IncorrectFile;
    return Q(Phrase(BuiltInPhrases(), row, language)) + " " + file;
}

bool LoadFaces(const ModuleFolders& folders, TSettings& settings, Geometry& geometry, CardPictures& pictures,
               const NoticeFn& shownNotice) {
    // One notice per missing file, however many loaders miss it.
    auto shown = std::make_shared<QStringList>();
    // The list sits behind a shared_ptr, so every copy of this lambda, including the one handed to
    // LoadBacks, checks and fills the same list.
    const NoticeFn notice = [shown, shownNotice](const QString& text) {
        if (shown->contains(text)) return;
        shown->append(text);
        shownNotice(text);
    };
    bool ok = true;
    if (settings.Deck < 0 || settings.Deck > kLastDeck) settings.Deck = 0;
    const QString module = Q(DeckModule(settings.Deck));
    std::unique_ptr<OpenModule> opened;
    // An empty module name means the deck is among the own images. A module that fails to open
    // sends its notice and falls back to deck 0, whose faces are then read from the own images.
    if (!module.isEmpty()) {
        opened = std::make_unique<OpenModule>(folders, module);
        if (!opened->IsOpen()) {
            notice(ModuleNoticeText(folders, module, settings.Language));
            settings.Deck = 0;
            opened.reset();
            ok = false;
        }
    }
    const int deck = settings.Deck;
    const bool small = geometry.CardSize == 1;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank) {
            const CardCode card{RankCharOfValue(rank - 1), kDeckSuits[suit]};
            const QString name = Q(FaceResourceName(deck, suit, rank, !small));
            QImage face, sharp;
            if (!opened) {
                face = OwnImage(small ? "bitmap" : "png", name);
                sharp = OwnImage(small ? "bitmap" : "png", name + QString(kSharpSuffix));
            } else {
                face = opened->Picture("png", name);
                sharp = opened->Picture("png", name + QString(kSharpSuffix));
            }
            face = small ? SmallSlot(face) : face;
            pictures.faces[FaceSlot(card)] = face;
            pictures.sharpFaces[FaceSlot(card)] = SharpSlot(sharp, face);
        }
    // Module icons are drawn onto grey and keyed by IconSlot; own icons are only keyed, so their
    // bitmaps must already use #C0C0C0 where transparency is wanted.
    for (int suit = 0; suit < 4; ++suit) {
        const QString name = Q(SuitIconResourceName(deck, suit));
        pictures.suitIcons[suit] =
            opened ? IconSlot(opened->Picture("png", name)) : KeyedIcon(OwnImage("bitmap", name));
    }
    opened.reset();
    geometry =
        GeometryFor(geometry.WindowMode, FullWidthDeck(settings.Deck), geometry.ClientW, geometry.ClientH);
    // LoadBacks is evaluated first, so the backs load even when the faces fell back; false from
    // either side makes the result false.
    return LoadBacks(folders, settings, geometry, pictures, notice) && ok;
}

bool LoadBacks(const ModuleFolders& folders, TSettings& settings, Geometry& geometry, CardPictures& pictures,
               const NoticeFn& notice) {
    if (settings.BackSet < 0 || settings.BackSet > kLastBackSet) settings.BackSet = 0;
    const bool small = geometry.CardSize == 1;
    const bool fullWidth = FullWidthDeck(settings.Deck);
    bool ok = true;
    std::unique_ptr<OpenModule> opened;
    // Back set 0 comes from the own images when the deck is full width or the size is small; every
    // other case needs the backs module.
    if (!(settings.BackSet == 0 && (fullWidth || small))) {
        opened = std::make_unique<OpenModule>(folders, kDecksB);
        if (!opened->IsOpen()) {
            opened.reset();
            ok = false;
            if (settings.BackSet != 0 || !fullWidth)
                notice(ModuleNoticeText(folders, kDecksB, settings.Language));
            // Instead of loading the backs itself, this path reloads everything under deck 0
            // through LoadFaces, which ends in its own LoadBacks call, so this call only returns
            // false.
            if (!fullWidth) {
                // The narrow decks live in that very module: back to the classic deck.
                settings.BackSet = 0;
                settings.Deck = 0;
                LoadFaces(folders, settings, geometry, pictures, notice);
                return false;
            }
            settings.BackSet = 0;
        }
    }
    const int set = settings.BackSet;
    pictures.backCount = BackCount(set);
    // All slots are cleared first, so a set with fewer backs leaves no pictures of an earlier set
    // beyond backCount.
    pictures.backs.fill(QImage());
    pictures.sharpBacks.fill(QImage());
    for (int back = 1; back <= pictures.backCount; ++back) {
        const QString name = Q(BackResourceName(set, back, !small, FullWidthDeck(settings.Deck)));
        const QString type = opened ? "png" : small ? "bitmap" : "png";
        const auto read = [&](const QString& n) {
            return opened ? opened->Picture(type, n) : OwnImage(type, n);
        };
        const QImage image = small ? SmallSlot(read(name)) : read(name);
        pictures.backs[back] = image;
        pictures.sharpBacks[back] = SharpSlot(read(name + QString(kSharpSuffix)), image);
    }
    if (pictures.shownBack < 1 || pictures.shownBack > pictures.backCount) pictures.shownBack = 1;
    return ok;
}

bool LoadBackground(const ModuleFolders& folders, TSettings& settings, const Geometry& geometry, bool themed,
                    QImage& background, const NoticeFn& notice) {
    // Window mode 1 keeps the picture at its own size; every other mode stretches it to the client
    // size at the end.
    const bool large = geometry.WindowMode != 1;
    bool ok = true;
    background = QImage();
    if (themed) {
        OpenModule graphics(folders, kGraphics);
        if (graphics.IsOpen()) {
            background = graphics.Picture("jpeg", "BGLilu");
        } else {
            notice(ModuleNoticeText(folders, kGraphics, settings.Language));
            settings.DialogTheme = false;
            settings.MenuTheme = 0;
            settings.TableTheme = 0;
            ok = false;
            themed = false;
        }
    }
    if (!themed) {
        // Picture 0 means none: the image stays null and the call returns, with false if the theme
        // has just failed.
        if (settings.BackgroundPicture == 0) return ok;
        // An out-of-range picture or colour resets both to picture 2, colour 0, the same pair read
        // from the own images when a module is missing.
        if (settings.BackgroundPicture < 0 || settings.BackgroundPicture > kLastBackgroundPicture ||
            settings.BackgroundColour < 0 || settings.BackgroundColour >= kBackgroundColours) {
            settings.BackgroundPicture = 2;
            settings.BackgroundColour = 0;
        }
        const QString module = Q(BackgroundModule(settings.BackgroundPicture, settings.BackgroundColour));
        const QString name =
            Q(BackgroundResourceName(settings.BackgroundPicture, settings.BackgroundColour, large));
        if (module.isEmpty()) {
            background = OwnImage("jpeg", name);
        } else {
            OpenModule opened(folders, module);
            if (opened.IsOpen()) {
                background = opened.Picture("jpeg", name);
            } else {
                notice(ModuleNoticeText(folders, module, settings.Language));
                settings.BackgroundPicture = 2;
                settings.BackgroundColour = 0;
                background = OwnImage("jpeg", Q(BackgroundResourceName(2, 0, large)));
                ok = false;
            }
        }
    }
    if (large && !background.isNull())
        background = background.scaled(geometry.ClientW, geometry.ClientH, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    return ok;
}

std::array<QImage, 4> DeckPreview(const ModuleFolders& folders, int deck, bool large) {
    std::array<QImage, 4> cards;
    const int suits[4] = {0, 1, 2, 3};
    const int ranks[4] = {11, 12, 13, 14};
    const QString module = Q(DeckModule(deck));
    std::unique_ptr<OpenModule> opened;
    if (!module.isEmpty()) {
        opened = std::make_unique<OpenModule>(folders, module);
        if (!opened->IsOpen()) return cards;
    }
    for (int i = 0; i < 4; ++i) {
        const QString name = Q(FaceResourceName(deck, suits[i], ranks[i], large));
        if (!large) {
            cards[i] = opened ? SmallSlot(opened->Picture("png", name)) : OwnImage("bitmap", name);
            continue;
        }
        const auto read = [&](const QString& n) {
            return opened ? opened->Picture("png", n) : OwnImage("png", n);
        };
        const QImage plain = read(name);
        const QImage sharp = SharpSlot(read(name + QString(kSharpSuffix)), plain);
        // The double-density copy is preferred only when it is exactly twice the plain size.
        cards[i] = sharp.isNull() ? plain : sharp;
    }
    return cards;
}

int ChooseBack(const TSettings& settings, QDate today, const std::function<int(int)>& random) {
    // Back sets 8..11 ignore BackAlwaysOne and the day, and random(10) + 1 gives 1..10. Otherwise
    // QDate::dayOfWeek gives 1 for Monday to 7 for Sunday, and an invalid date counts as 7.
    if (settings.BackSet >= 8 && settings.BackSet <= 11) return random(10) + 1;
    if (settings.BackAlwaysOne) return 7;
    const int day = today.isValid() ? today.dayOfWeek() : 7;
    return day;
}

} // namespace quor
