#pragma once
// The world statistics: ten counters the service keeps for this game, the
// nick of the last like, and "I like this game!", which a copy sends once.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "online/ServiceRecords.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/modules/DialogDesign.h"
#include "ui/online/OnlineHub.h"

class QLabel;
class QPushButton;

namespace quor {

inline constexpr int kWorldCounterCount = 10;
// Where the likes stand among the counters.
inline constexpr int kLikeCounter = 2;

// The labels of the ten counters.
std::vector<RowKey> WorldStatisticsLabels();
// The ten values; "No Connect" in the first (and nothing else) without an answer.
std::vector<QString> WorldStatisticsValues(const std::optional<online::TJexStat>& stats,
                                           const QString& noConnect);

class TFormWorldStat : public QDialog {
    Q_OBJECT
  public:
    // Asks for a nick; nullopt when the player gives up.
    using NickQuestion = std::function<std::optional<QString>()>;

    TFormWorldStat(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                   std::function<void()> saveSettings);

    QLabel* ValueLabel(int counter) const { return values_[std::size_t(counter)]; }
    QLabel* LikerLabel() const { return liker_; }
    QPushButton* LikeButton() const { return like_; }
    void SetNickQuestion(NickQuestion question) { askNick_ = std::move(question); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ReadCounters();
    void SendLike();
    std::optional<std::string> LikeNick();

    DialogContext context_;
    OnlineHub& hub_;
    TSettings& settings_;
    std::function<void()> saveSettings_;
    NickQuestion askNick_;
    DialogDesignPictures design_;
    int headingH_ = kHeadingHeight;
    std::optional<online::TJexStat> stats_;
    std::vector<QLabel*> values_;
    QLabel* liker_ = nullptr;
    QPushButton* like_ = nullptr;
};

void OpenWorldStatistics(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                         std::function<void()> saveSettings);

} // namespace quor
