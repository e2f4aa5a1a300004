/*
 * Picks one of four dialog designs from the settings and draws it. Design 1 is an own heading
 * strip with the title painted on it, 2 a title picture from the graphics module, 3 an own ribbon
 * with a module overlay, and 4 a themed background with an overlay and an animated icon.
 * LoadDialogDesign reads the pictures once per dialog and drops to design 1 when a needed picture
 * is missing. PaintDialogDesign draws what it read, and AnimatedDialogIcon steps through the icon
 * strip on a timer.
 */
#include "ui/modules/DialogDesign.h"

#include <algorithm>

#include "ui/ModuleNames.h"
#include "ui/Phrases.h"
#include "ui/Pictures.h"
#include "ui/modules/ModuleFiles.h"

#include <QPainter>
#include <map>

namespace quor {

namespace {

QString LanguageCode(const TSettings& settings) {
    return QString::fromStdString(
        PictureCode(settings.Language >= 0 && settings.Language < kLanguageCount ? settings.Language : 0));
}

} // namespace

// The settings keep the design as DialogTheme plus DialogStyle: the theme wins, style 1 is design
// 2, style 3 is design 3, and any other style is design 1.
int DialogDesignChoice(const TSettings& settings) {
    if (settings.DialogTheme) return 4;
    if (settings.DialogStyle == 1) return 2;
    if (settings.DialogStyle == 3) return 3;
    return 1;
}

bool ChooseDialogDesign(const ModuleFolders& folders, TSettings& settings, int choice,
                        const NoticeFn& notice) {
    // Designs 2..4 need the graphics module. It is probed by reading GIcon48Opt, and a null result
    // reports the module and resets every themed setting to design 1.
    if (choice >= 2 && choice <= 4 && OpenModule(folders, kGraphics).Picture("png", "GIcon48Opt").isNull()) {
        notice(ModuleNoticeText(folders, kGraphics, settings.Language));
        settings.MenuTheme = 0;
        settings.TableTheme = 0;
        settings.DialogTheme = false;
        settings.DialogStyle = 2;
        return false;
    }
    // The inverse of DialogDesignChoice; design 4 also stores style 2, so design 1 follows if the
    // theme is later switched off.
    settings.DialogTheme = choice == 4;
    settings.DialogStyle = choice == 2 ? 1 : choice == 3 ? 3 : 2;
    return true;
}

DialogIconAnimation IconAnimationOf(const QString& use) {
    // LoadDialogDesign looks entries up by the dialog name, and TopTenSubmit reuses TopTen's strip
    // with other numbers. A key missing here returns DialogIconAnimation{}; when the returned icon
    // is empty, LoadDialogDesign uses "GIcon48" + dialog instead.
    static const std::map<QString, DialogIconAnimation> kTable = {
        {"Opt", {"Opt", "GIcon48Opt", {35, 22}, 10, 60}},
        {"EndG", {"EndG", "GIcon48WT", {34, 49}, 20, 60}},
        {"Count", {"Count", "GIcon48COunt", {9, 22}, 60, 50}},
        {"Speed", {"Speed", "GIcon48Speed", {55, 138}, 10, 100}},
        {"Stat", {"Stat", "GIcon48Stat", {78, 30}, 19, 100}},
        {"TopTen", {"TopTen", "GIcon48WT", {45, 32}, 20, 60}},
        {"TopTenSubmit", {"TopTen", "GIcon48WT", {32, 28}, 20, 80}},
        {"ServerW", {"ServerW", "GIcon48", {127, 123}, 31, 75}},
        {"Chat", {"Chat", "GIcon48Chat", {75, 27}, 10, 100}},
        {"Acc1", {"Acc1", "GIcon48Acc", {697, 24}, 15, 100}},
        {"Tour", {"Tour", "GIcon48Tour", {63, 39}, 20, 100}},
        {"Thank", {"Thank", "GIcon48Thank", {20, 39}, 30, 60}},
        {"Adv", {"Adv", "GIcon48Adv", {10, 32}, 15, 60}}};
    const auto it = kTable.find(use);
    return it == kTable.end() ? DialogIconAnimation{} : it->second;
}

DialogDesignPictures LoadDialogDesign(const ModuleFolders& folders, TSettings& settings,
                                      const QString& dialog, const QString& titleWord, int headingWidth,
                                      QSize ribbon, bool secondOverlay) {
    DialogDesignPictures d;
    d.choice = DialogDesignChoice(settings);
    const QString code = LanguageCode(settings);
    if (d.choice == 4) {
        OpenModule graphics(folders, kGraphics);
        d.background = graphics.Picture("jpeg", "GForm" + dialog);
        // A missing themed background drops the theme from the settings and continues as design 1,
        // skipping designs 2 and 3.
        if (d.background.isNull()) {
            settings.DialogTheme = false;
            settings.DialogStyle = 2;
            d.choice = 1;
        } else {
            d.overlay = graphics.Picture("png", "GForm" + dialog + code);
            d.iconStrip = graphics.Picture("png", IconAnimationOf(dialog).icon.isEmpty()
                                                      ? "GIcon48" + dialog
                                                      : IconAnimationOf(dialog).icon);
            return d;
        }
    }
    if (d.choice == 2) {
        d.heading = LoadModulePicture(folders, "png", titleWord + code, kGraphics);
        if (d.heading.isNull()) d.choice = 1;
    } else if (d.choice == 3) {
        // Worked: a ribbon of 400 x 60 reads "GLenta400x60". The overlay adds "L" before the
        // language code when secondOverlay is set, and it may be null with no fallback.
        d.heading = OwnImage("png", QString("GLenta%1x%2").arg(ribbon.width()).arg(ribbon.height()));
        d.headingOverlay = LoadModulePicture(folders, "png",
                                             "GForm" + dialog + (secondOverlay ? "L" : "") + code, kGraphics);
        if (d.heading.isNull()) d.choice = 1;
    }
    if (d.choice == 1) d.heading = OwnImage("png", QString("GCap%1").arg(headingWidth));
    return d;
}

QImage WidenHeading(const QImage& heading, int width) {
    const int w = heading.width(), h = heading.height();
    // Worked: w = 200 widened to 300 gives quarter 50 and middleAt 100. Ends 0..50 and 250..300
    // copy the source's first and last 50 columns, and 100..200 copies its middle 50..150. The
    // gaps 50..100 and 200..250 stretch the 2-pixel columns at 48 and 150.
    if (heading.isNull() || width <= w) return heading;
    // The ends (the suit figures) and the middle (the title) keep their size;
    // the plain band between them is drawn longer.
    QImage wide(width, h, heading.format());
    wide.fill(Qt::transparent);
    QPainter p(&wide);
    const int quarter = w / 4, middleAt = (width - w / 2) / 2;
    p.drawImage(QRect(0, 0, quarter, h), heading, QRect(0, 0, quarter, h));
    p.drawImage(QRect(width - quarter, 0, quarter, h), heading, QRect(w - quarter, 0, quarter, h));
    p.drawImage(QRect(middleAt, 0, w / 2, h), heading, QRect(quarter, 0, w / 2, h));
    const QRect column(quarter - 2, 0, 2, h);
    p.drawImage(QRect(quarter, 0, middleAt - quarter, h), heading, column);
    p.drawImage(QRect(middleAt + w / 2, 0, width - quarter - middleAt - w / 2, h), heading,
                QRect(w - quarter, 0, 2, h));
    return wide;
}

void PaintDialogDesign(QPainter& p, const DialogDesignPictures& d, const QString& title) {
    // A dialog widened for longer texts keeps its heading across its whole width.
    const int width = p.device()->width();
    switch (d.choice) {
    case 4: {
        // The themed ground covers the whole dialog, however long its texts made it.
        const QSize whole(std::max(width, d.background.width()),
                          std::max(p.device()->height(), d.background.height()));
        // When dialog and picture sizes differ, the background is stretched to the larger of each
        // side; the overlay is centred and clamped to x = 0.
        if (!d.background.isNull() && whole != d.background.size())
            p.drawImage(QRect(QPoint(0, 0), whole), d.background);
        else
            p.drawImage(0, 0, d.background);
        if (!d.overlay.isNull()) p.drawImage(std::max(0, (width - d.overlay.width()) / 2), 0, d.overlay);
        break;
    }
    case 3:
        p.drawImage(0, 0, WidenHeading(d.heading, width));
        if (!d.headingOverlay.isNull())
            p.drawImage(std::max(0, (width - d.headingOverlay.width()) / 2), 0, d.headingOverlay);
        break;
    case 2:
        p.drawImage(0, 0, WidenHeading(d.heading, width));
        break;
    default: {
        // Design 1 writes its title on a 64-pixel band, navy when the GCap picture is missing, in
        // 26-pixel bold yellow.
        const QRect band(0, 0, width, 64);
        if (d.heading.isNull())
            p.fillRect(band, QColor(0x00, 0x00, 0x80));
        else
            p.drawImage(0, 0, WidenHeading(d.heading, width));
        p.setPen(QColor(0xFF, 0xFF, 0x00));
        QFont font = p.font();
        font.setPixelSize(26);
        font.setBold(true);
        p.setFont(font);
        p.drawText(band, Qt::AlignCenter, title);
        break;
    }
    }
}

// k counts frames from 1. The strip is shifted left by (k - 1) * 48, so k = 3 shows strip columns
// 96..143 over the 48 x 48 part of the background at the icon's place.
QImage IconFrame(const QImage& background, const QImage& strip, QPoint at, int k) {
    QImage frame(48, 48, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter p(&frame);
    p.drawImage(QPoint(0, 0), background, QRect(at, QSize(48, 48)));
    p.drawImage(QPoint(-(k - 1) * 48, 0), strip);
    return frame;
}

AnimatedDialogIcon::AnimatedDialogIcon(QWidget* dialog, const DialogDesignPictures& pictures,
                                       const DialogIconAnimation& animation)
    : QWidget(dialog), background_(pictures.background), strip_(pictures.iconStrip), animation_(animation) {
    setGeometry(QRect(animation.at, QSize(48, 48)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the themed design animates its icon.
    if (pictures.choice != 4 || strip_.isNull() || animation.frames <= 0) {
        hide();
        return;
    }
    connect(&timer_, &QTimer::timeout, this, &AnimatedDialogIcon::Advance);
    timer_.start(animation.tickMs);
}

void AnimatedDialogIcon::Advance() {
    // Counts 1..frames and wraps: with 10 frames, 10 goes back to 1, and each step repaints.
    frame_ = frame_ >= animation_.frames ? 1 : frame_ + 1;
    update();
}

void AnimatedDialogIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, IconFrame(background_, strip_, animation_.at, frame_));
}

} // namespace quor
