#pragma once
// The welcome dialog's network part: host or join, the host address and the
// port with their field rules, the machine's addresses to tell the others,
// and the router help page.

#include <QString>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quor {

class NetworkSection : public QWidget {
    Q_OBJECT
  public:
    // peerAddress and peerPort: the last values, kept up to date as the fields change.
    NetworkSection(QWidget* parent, int language, std::string& peerAddress, std::string& peerPort,
                   QUrl ipPage, std::filesystem::path gameFolder);

    // 1 the host, 2 a client.
    int Role() const { return role_; }
    void ChooseRole(int role);
    // The OK checks of this part: empty when good, else the message, with the field to focus.
    QString Check(QWidget** focus) const;
    QString Address() const;
    quint16 Port() const;

    QRadioButton* RadioButton(int index) const { return index == 0 ? server_ : client_; }
    QLineEdit* Edit4() const { return edit4_; }
    QLineEdit* Edit5() const { return edit5_; }
    QPushButton* Button3() const { return button3_; }
    QPushButton* Button4() const { return button4_; }
    QLineEdit* AddressBox(int n) const { return boxes_[n - 1]; }
    // The router help page the "?" button opened last.
    const std::filesystem::path& OpenedHelp() const { return openedHelp_; }
    // Opens a written page in the desktop's viewer; tests look instead.
    std::function<void(const QUrl&)> openPage;

  private:
    void Button3Click();
    void Button4Click();

    int language_;
    std::string& peerAddress_;
    std::string& peerPort_;
    QUrl ipPage_;
    std::filesystem::path gameFolder_;
    std::filesystem::path openedHelp_;
    int role_ = 1;
    QRadioButton* server_ = nullptr;
    QRadioButton* client_ = nullptr;
    QLabel* addressLabel_ = nullptr;
    QLineEdit* edit4_ = nullptr;
    QLineEdit* edit5_ = nullptr;
    QPushButton* button3_ = nullptr;
    QPushButton* button4_ = nullptr;
    QLineEdit* boxes_[6] = {};
};

} // namespace quor
