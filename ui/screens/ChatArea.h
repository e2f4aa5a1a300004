#pragma once
// The chat area of a network table: four coloured lines in a frame, an input
// line of fifteen characters and its send button. The lines come from the
// table's sockets; a sent line shows here as the own player's.

#include <QRect>
#include <QString>
#include <functional>
#include <string>

#include "net/ChatLines.h"

class QLineEdit;
class QPainter;
class QPushButton;

namespace quor {

class ScreenHost;

class ChatArea {
  public:
    explicit ChatArea(ScreenHost& host);

    // The area appears at a network table; the first deal of a series starts with empty lines.
    void Show(bool clearLines);
    void Hide();
    bool Shown() const { return shown_; }
    // Input line and send button as the table allows.
    void SetInputEnabled(bool enabled);
    void Place();
    void Paint(QPainter& p);
    // A line to show: from another player with the chat sound, or the own one.
    void AddLine(int sender, const std::string& utf8Text, bool fromOther);

    const ChatLines& Lines() const { return lines_; }
    QLineEdit* Input() const { return input_; }
    QPushButton* SendButton() const { return send_; }
    // The framed area of the lines.
    QRect Area() const;

  private:
    void Send();
    // A line cut to the area's width, as it is kept.
    std::string FittedText(const std::string& utf8Text) const;

    ScreenHost& host_;
    QLineEdit* input_ = nullptr;
    QPushButton* send_ = nullptr;
    ChatLines lines_;
    bool shown_ = false;
};

} // namespace quor
