// Every picture the program asks its own resources for is there, under the
// right type, at the size the table and dialogs draw it.

#include "res/OwnPictures.h"

#include <QSize>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using quor::OwnPicture;
using quor::OwnPictureNames;

// Holds one expected pair, checked against the listing's "type name" lines.
struct Expected {
    QString type, name;
};

// Builds the 52 face names, 4 suits times 13 ranks, such as "Ch02" or "Pi5A".
QStringList Faces() {
    QStringList names;
    for (const char* suit : {"Ch", "Bu", "Kr", "Pi"})
        for (const char* rank :
             {"02", "03", "04", "05", "06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"})
            names << QString(suit) + rank;
    return names;
}

const QStringList kSuitIcons = {"Cher", "Bubi", "Kres", "Piki"};
const QStringList kBacks = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su"};
const QStringList kLanguages = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};

// The names the program's code asks for, written out here independently of
// the generator's own table.
std::vector<Expected> ExpectedPictures() {
    std::vector<Expected> all;
    // Appends every given name under the same type.
    auto add = [&all](const QString& type, const QStringList& names) {
        for (const QString& n : names) all.push_back({type, n});
    };
    // Each face must exist both as a small bitmap and as a large png with the suffix "B".
    for (const QString& face : Faces()) {
        add("bitmap", {face});
        add("png", {face + "B"});
    }
    for (const QString& icon : kSuitIcons) add("bitmap", {icon});
    for (const QString& back : kBacks) {
        add("bitmap", {back});
        add("png", {back + "B"});
    }
    // Each marker and board is expected twice, once with the "Sm" suffix and once with "Bg".
    for (const char* size : {"Sm", "Bg"}) {
        for (const char* marker : {"GCard0", "GKnockY", "GKnockN", "GCardBlack", "GCardRed", "GCardNavy",
                                   "GCardGreen", "GCardYellow", "GCardViolet", "GCardAqua", "GCardOrang"})
            add("png", {QString(marker) + size});
        for (const char* board : {"Tablo", "RamkaBB", "RamkaER"}) add("png", {QString(board) + size});
    }
    for (const char* plate : {"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"})
        add("png", {plate, QString(plate) + "B"});
    add("png", {"GTimerR",   "GTimerY",   "GTourOn",    "GTourOff", "Logo",         "GTitle",
                "PngMenu1",  "PngMenu2",  "GIFBackGr",  "GFree",    "ZvezdaRSm",    "ZvezdaASm",
                "ZvezdaVSm", "Circle",    "Hand_Right", "GWest",    "GNorth",       "GEast",
                "GSouth",    "VCard",     "VKrest",     "VItog",    "GMedal",       "GJexs128",
                "GJexsT128", "Account48", "GSvitok",    "GCap610",  "GLenta590x116"});
    // The arg call pads with zeros to two digits, giving "GPlace01" through "GPlace10".
    for (int place = 1; place <= 10; ++place) add("png", {QString("GPlace%1").arg(place, 2, 10, QChar('0'))});
    // Each of the 8 language codes adds three names, 24 in all.
    for (const QString& code : kLanguages) add("png", {"Cap" + code, "Elite" + code, "Net__" + code});
    add("gif", {"GifMenu1", "GifMenu2", "GEndBest", "GEndGood", "GEndBads", "GTopTen", "GClubF", "GClubB",
                "GClubG"});
    add("jpeg", {"FonG", "FonGB"});
    // The flags cover ten codes, two more than kLanguages has.
    for (const char* flag : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"})
        add("png", {QString("FlagO") + flag});
    add("png", {"FaceMan16", "FaceWoman16", "GNew", "GPolkaNw", "GNews072", "GChat072"});
    add("gif", {"GSirenaB", "GSirenaR"});
    add("bitmap", {"GMEDAL01", "GMEDAL02", "GMEDAL03"});
    add("cursor", {"CURARROW", "CURHAND", "CURWAIT", "CUREDIT"});
    return all;
}

TEST(OwnPictureNames, EveryNameTheProgramUsesIsThereWithItsType) {
    const QStringList listed = OwnPictureNames();
    const std::set<QString> present(listed.begin(), listed.end());
    for (const Expected& e : ExpectedPictures()) {
        // The key is built exactly as the listing writes it: the type, one space, then the name.
        EXPECT_TRUE(present.count(e.type + " " + e.name))
            << "missing " << e.type.toStdString() << " " << e.name.toStdString();
        // A null image means the picture is either absent or failed to decode.
        EXPECT_FALSE(OwnPicture(e.type, e.name).isNull()) << e.name.toStdString() << " does not decode";
    }
}

TEST(OwnPictureNames, EveryListedEntryIsOneTypeAndOneName) {
    static const std::set<QString> types = {"bitmap", "png", "jpeg", "gif", "cursor"};
    const QStringList listed = OwnPictureNames();
    // The listing may hold more than this test expects; "ImageList1", for example, is checked only
    // by size below.
    EXPECT_GE(listed.size(), qsizetype(ExpectedPictures().size()));
    for (const QString& line : listed) {
        // Splitting on every space means a name containing a space gives three or more parts and
        // fails here.
        const QStringList parts = line.split(' ');
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        EXPECT_TRUE(types.count(parts[0])) << line.toStdString();
        EXPECT_FALSE(parts[1].contains('.'))
            << "a resource name carries no extension: " << line.toStdString();
    }
}

TEST(OwnPictureNames, AnUnknownNameGivesNothing) {
    // The type matters: "Ch02" exists only as a bitmap.
    EXPECT_TRUE(OwnPicture("png", "Ch02").isNull()); // the small face is a bitmap only
    EXPECT_TRUE(OwnPicture("bitmap", "NoSuchPicture").isNull());
    // "FonG" is a jpeg, so asking for it as a gif yields no path.
    EXPECT_TRUE(quor::OwnPicturePath("gif", "FonG").isEmpty());
    EXPECT_TRUE(quor::OwnPictureData("jpeg", "GifMenu1").isEmpty());
}

struct SizeCase {
    const char* type;
    const char* name;
    QSize size;
};

TEST(OwnPictureSizes, PicturesHaveTheSizesTheTableDrawsThemAt) {
    // The small faces and backs share 69 by 94, and their large forms share 146 by 198.
    const SizeCase cases[] = {
        {"bitmap", "Ch02", {69, 94}},         {"bitmap", "Pi5A", {69, 94}},
        {"bitmap", "Kr4K", {69, 94}},         {"png", "Ch02B", {146, 198}},
        {"png", "Pi5AB", {146, 198}},         {"bitmap", "Cher", {20, 20}},
        {"bitmap", "Piki", {20, 20}},         {"bitmap", "Ob01Mo", {69, 94}},
        {"bitmap", "Ob07Su", {69, 94}},       {"png", "Ob04ThB", {146, 198}},
        {"png", "SPBlue", {160, 20}},         {"png", "SPFioletB", {320, 40}},
        {"png", "TabloSm", {155, 95}},        {"png", "RamkaBBSm", {120, 150}},
        {"png", "RamkaERSm", {130, 90}},      {"png", "GCard0Sm", {71, 96}},
        {"png", "GCardOrangBg", {146, 198}},  {"png", "VItog", {210, 180}},
        {"png", "CapEng", {400, 70}},         {"png", "EliteRus", {350, 40}},
        {"png", "Net__Cze", {350, 40}},       {"png", "PngMenu1", {160, 200}},
        {"gif", "GifMenu1", {160, 200}},      {"gif", "GifMenu2", {160, 200}},
        {"gif", "GEndBest", {100, 200}},      {"gif", "GTopTen", {240, 120}},
        {"gif", "GClubF", {60, 75}},          {"jpeg", "FonG", {760, 500}},
        {"jpeg", "FonGB", {1520, 1000}},      {"png", "GCap610", {610, 64}},
        {"png", "GLenta590x116", {590, 116}}, {"png", "ImageList1", {240, 70}},
        {"png", "ImageList2", {120, 30}},     {"png", "ImageSvLeft", {100, 200}},
        {"png", "GSvitok", {450, 570}},       {"png", "GJexsT128", {128, 128}},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(OwnPicture(c.type, c.name).size(), c.size) << c.type << " " << c.name;
}

TEST(OwnPictureSizes, EveryBitmapIsOpaqueAndIconsStandOnTheKeyColour) {
    for (const QString& line : OwnPictureNames()) {
        if (!line.startsWith("bitmap ")) continue;
        // Taking the string from position 7 drops the prefix "bitmap " and leaves the name.
        const QImage image = OwnPicture("bitmap", line.mid(7));
        EXPECT_FALSE(image.hasAlphaChannel()) << line.toStdString();
    }
    // The key colour is grey, 0xC0 in each channel.
    const QColor key(0xC0, 0xC0, 0xC0);
    for (const QString& icon : kSuitIcons) {
        const QImage image = OwnPicture("bitmap", icon);
        // The four corners of a 20 by 20 icon are at indices 0 and 19.
        for (QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19)})
            EXPECT_EQ(image.pixelColor(corner), key) << icon.toStdString();
        // The centre pixel must differ from the key, so an icon of plain background fails.
        EXPECT_NE(image.pixelColor(10, 10), key) << icon.toStdString() << " has no symbol in the middle";
    }
}

} // namespace
