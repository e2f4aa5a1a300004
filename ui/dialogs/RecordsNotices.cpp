/*
 * Turns storage failures into the window's message texts, and throttles the statistics check that
 * runs from painting. StatisticsWatch keeps a timer between Painted calls and calls the show
 * callback whenever the records report the statistics file.
 */
#include "ui/dialogs/RecordsNotices.h"
#include "ui/PhraseRows.h"

namespace quor {

QString StorageNoticeText(const StorageNotice& notice, const DialogContext& context) {
    // Only the roster-unreadable and statistics-write cases append this; a path a/b gives the row
    // text followed by "a/b"!.
    const QString quoted = " \"" + QString::fromStdString(notice.path.string()) + "\"!";
    switch (notice.kind) {
    case StorageNoticeKind::RosterWriteFailed:
        return context.Text(Row::DiskWriteError);
    case StorageNoticeKind::RosterUnreadable:
        return context.Text(Row::CannotFindFile) + quoted;
    case StorageNoticeKind::HistoryWriteFailed:
        return context.Text(Row::CannotSaveHistory);
    case StorageNoticeKind::StatisticsWriteFailed:
        return context.Text(Row::DiskWriteError) + quoted;
    case StorageNoticeKind::StatisticsUnreadable:
        return context.Text(Row::StatisticsFileInvalid);
    }
    return context.Text(Row::DiskWriteError);
}

QString RosterAttributesText(const std::filesystem::path& path, const DialogContext& context) {
    // Row A91 keeps the old two-character line break; one is enough here.
    QString tail = context.Text(Row::IncorrectAttributes);
    tail.replace("\n\r", "\n");
    return context.Text(Row::FileQuoteOpen) + QString::fromStdString(path.string()) + tail;
}

StatisticsWatch::StatisticsWatch(GameFolderRecords& records, std::function<void()> show)
    : records_(records), show_(std::move(show)) {}

void StatisticsWatch::Painted() {
    // The first call starts the timer and checks; later calls within 1000 ms of the last check
    // return at once, so a burst of paints costs one check.
    if (sinceCheck_.isValid() && sinceCheck_.elapsed() < 1000) return;
    sinceCheck_.start();
    if (records_.VerifyStatistics().report && show_) show_();
}

} // namespace quor
