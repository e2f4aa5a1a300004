/*
 * Draws a network table's chat and sends its input. The input line and send button are children of
 * the host frame and start hidden. Show and Place position them in design units mapped by the
 * current geometry. AddLine fits each incoming line to the area's width before storing it in
 * ChatLines, and Paint draws the stored lines. Send only hands the text to the tournament seat or
 * the network table; the own line appears when the sockets report it back through AddLine.
 */
#include "ui/screens/ChatArea.h"
#include "core/Table.h"
#include "ui/online/TourneyWindow.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "ui/FontFamilies.h"
#include "ui/net/NetTable.h"
#include "ui/screens/ScreenHost.h"

namespace quor {
namespace {

// Design units of the area, the input line and the send button.
constexpr int kLeft = 570, kTop = 373, kWidth = 130, kHeight = 90;
constexpr int kInputTop = 466, kInputHeight = 22, kInputWidth = 104, kSendWidth = 26;
// A line wider than this loses characters, at most twelve, and ends in "...".
constexpr int kLineWidth = 85;
// After twelve characters are chopped, the cutting stops even if the line is still too wide.
constexpr int kMostCut = 12;

// The font is rebuilt on each call from the current settings and geometry, so a font or scale
// change applies at the next paint or measurement.
QFont LineFont(ScreenHost& host, const Geometry& geometry) {
    const TSettings& settings = host.Settings();
    QFont font(CoveringFamily(QString::fromStdString(settings.FontNames[0]), settings.Language, false));
    font.setPixelSize(geometry.MapLen(14));
    return font;
}

} // namespace

ChatArea::ChatArea(ScreenHost& host) : host_(host) {
    input_ = new QLineEdit(&host_.Frame());
    input_->setMaxLength(ChatLines::kEntryLength);
    send_ = new QPushButton(">", &host_.Frame());
    send_->setFocusPolicy(Qt::NoFocus);
    input_->hide();
    send_->hide();
    // Enter in the input line and the send button both go through Send, so they follow the same
    // checks.
    QObject::connect(input_, &QLineEdit::returnPressed, input_, [this] { Send(); });
    QObject::connect(send_, &QPushButton::clicked, send_, [this] { Send(); });
}

// Place runs before the widgets are shown, so they appear at the current geometry; only the line
// area is repainted.
void ChatArea::Show(bool clearLines) {
    if (clearLines) lines_.Clear();
    shown_ = true;
    Place();
    input_->show();
    send_->show();
    host_.Frame().update(Area());
}

void ChatArea::Hide() {
    shown_ = false;
    input_->hide();
    send_->hide();
}

void ChatArea::SetInputEnabled(bool enabled) {
    input_->setEnabled(enabled);
    send_->setEnabled(enabled);
}

void ChatArea::Place() {
    const Geometry& g = host_.CurrentGeometry();
    // The input line and send button share one top and height and sit side by side: the button
    // starts where the input's width ends.
    const int top = g.MapY(kInputTop, kInputHeight);
    input_->setGeometry(g.MapX(kLeft, kInputWidth), top, g.MapLen(kInputWidth), g.MapLen(kInputHeight));
    send_->setGeometry(g.MapX(kLeft + kInputWidth, kSendWidth), top, g.MapLen(kSendWidth),
                       g.MapLen(kInputHeight));
    QFont font = LineFont(host_, g);
    input_->setFont(font);
}

QRect ChatArea::Area() const {
    const Geometry& g = host_.CurrentGeometry();
    return QRect(g.MapX(kLeft, kWidth), g.MapY(kTop, kHeight), g.MapLen(kWidth), g.MapLen(kHeight));
}

void ChatArea::Paint(QPainter& p) {
    if (!shown_) return;
    const Geometry& g = host_.CurrentGeometry();
    const QRect area = Area();
    // The frame picture depends on the card size; if it is missing, the area gets a plain light
    // fill.
    const QImage frame = host_.Picture("png", g.CardSize == 1 ? "RamkaERSm" : "RamkaERBg");
    if (!frame.isNull())
        p.drawImage(area, frame);
    else
        p.fillRect(area, QColor(0xF0, 0xF0, 0xE0));
    p.setFont(LineFont(host_, g));
    for (int j = 0; j < ChatLines::kLines; ++j) {
        const ChatLine& line = lines_.Lines()[j];
        // Sender 0 marks an empty slot, which is skipped.
        if (line.sender == 0) continue;
        const ChatColour c = ChatColourOf(line.sender);
        p.setPen(QColor(c.r, c.g, c.b));
        // Lines sit 14 design units apart, start 3 units below the area's top and are indented 20
        // units.
        p.drawText(QRect(area.left() + g.MapLen(20), area.top() + g.MapLen(14 * j + 3),
                         area.width() - g.MapLen(20), g.MapLen(16)),
                   Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(line.text));
    }
}

// Removes one character at a time until the text fits kLineWidth, twelve characters have gone, or
// nothing is left. The "..." is added after measuring, so its width is not part of the check.
std::string ChatArea::FittedText(const std::string& utf8Text) const {
    const Geometry& g = host_.CurrentGeometry();
    const QFontMetrics metrics(LineFont(host_, g));
    QString text = QString::fromStdString(utf8Text);
    const int most = g.MapLen(kLineWidth);
    int cut = 0;
    while (metrics.horizontalAdvance(text) > most && cut < kMostCut && !text.isEmpty()) {
        text.chop(1);
        ++cut;
    }
    if (cut > 0) text += "...";
    return text.toStdString();
}

void ChatArea::AddLine(int sender, const std::string& utf8Text, bool fromOther) {
    // Lines are fitted once, when stored, so painting never measures them again.
    lines_.Add(sender, FittedText(utf8Text));
    if (fromOther) host_.PlaySoundEffect("WToMenK");
    host_.Frame().update(Area());
}

void ChatArea::Send() {
    const QString text = input_->text();
    // Empty text or a disabled input sends nothing and keeps the text.
    if (text.isEmpty() || !input_->isEnabled()) return;
    // The sockets show the own line back through the window.
    if (host_.GameTable().State().IsTournamentTable())
        host_.Tourney().Seat().SendChat(text.toStdString());
    else
        host_.Network().SendChat(text.toStdString());
    input_->clear();
}

} // namespace quor
