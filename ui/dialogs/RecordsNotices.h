#pragma once
// The window's side of the player records: the texts of their failures, and
// the check of the statistics file while the window paints.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>

#include "storage/GameFolderRecords.h"
#include "ui/dialogs/DialogKit.h"

class QWidget;

namespace quor {

QString StorageNoticeText(const StorageNotice& notice, const DialogContext& context);
// A roster found read-only, hidden or system at start: its writes are skipped for the run.
QString RosterAttributesText(const std::filesystem::path& path, const DialogContext& context);

// Checks "Quor.sta" as the window paints, at most once a second, and says
// "Statistics file is invalid!" once for each time it is found broken.
class StatisticsWatch {
  public:
    // `show` puts the message on the screen (after the paint that found it).
    StatisticsWatch(GameFolderRecords& records, std::function<void()> show);
    void Painted();

  private:
    GameFolderRecords& records_;
    std::function<void()> show_;
    QElapsedTimer sinceCheck_;
};

} // namespace quor
