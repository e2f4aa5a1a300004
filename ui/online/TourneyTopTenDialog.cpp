/*
 * Builds the tournament top-ten dialog: a heading, three radio buttons for the score, rating or
 * games list, the list itself, a medal picture and a place line. Every list choice goes through
 * ChooseList, which clamps the number, stores it in the hub so the next opening starts on it,
 * checks the matching button and calls ReadList. ReadList fills the lines from the hub's
 * tournament source and asks the tournament service for the player's own place by the same
 * measure. A place inside the ten shows as a medal, and any other place as text.
 */
#include "ui/online/TourneyTopTenDialog.h"
#include "ui/PhraseRows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "ui/Pictures.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/WorldListItems.h"

namespace quor {

TFormTourTop10::TFormTourTop10(QWidget* parent, const DialogContext& context, OnlineHub& hub)
    : QDialog(parent), context_(context), hub_(hub) {
    setObjectName("TFormTourTop10");
    setWindowTitle(context_.Text(Row::MyResults));
    resize(560, 420);
    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel(context_.Text(Row::OnlineTopTen), this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(context_.Font(0, 20, true));
    heading->setStyleSheet("color: #000080;");
    grid->addWidget(heading, 0, 0, 1, 3);
    auto* choices = new QHBoxLayout;
    // The group's ids are the list numbers 0..2, so idClicked passes them straight to ChooseList.
    auto* group = new QButtonGroup(this);
    const RowKey captions[3] = {Row::Score, Row::Rating, Row::Games};
    for (int i = 0; i < 3; ++i) {
        choices_[i] = new QRadioButton(context_.Text(captions[i]), this);
        group->addButton(choices_[i], i);
        choices->addWidget(choices_[i]);
    }
    grid->addLayout(choices, 1, 0, 1, 3);
    top_ = new QListWidget(this);
    top_->setObjectName("TourneyTopTen");
    top_->setSelectionMode(QAbstractItemView::NoSelection);
    top_->setIconSize(QSize(16, 16));
    grid->addWidget(top_, 2, 0, 1, 2);
    medal_ = new QLabel(this);
    medal_->setFixedSize(104, 140);
    grid->addWidget(medal_, 2, 2, Qt::AlignTop);
    place_ = new QLabel(this);
    place_->setObjectName("YourPlace");
    place_->setFont(context_.Font(0, 15, true));
    grid->addWidget(place_, 3, 0, 1, 2);
    auto* close = new QPushButton(context_.Text(Row::Close), this);
    grid->addWidget(close, 3, 2);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        context_.Play("WOpenFo");
        ChooseList(id);
    });
    // Opens on the list kept in the hub, so the last choice survives closing the dialog.
    ChooseList(hub_.tourneyTopList);
}

void TFormTourTop10::ChooseList(int list) {
    // Clamped because the value indexes choices_ and comes from the hub: 5 becomes 2, and -1
    // becomes 0.
    list_ = std::clamp(list, 0, 2);
    hub_.tourneyTopList = list_;
    choices_[list_]->setChecked(true);
    ReadList();
}

void TFormTourTop10::ReadList() {
    // The same lines, flags and faces as the world window's tournament page.
    const QString noConnect = context_.Text(Row::NoConnection);
    // A nullopt means no answer, and the list then shows only the no-connection text, because
    // FillWorldList draws a non-empty status alone.
    const std::optional<std::vector<WorldLine>> lines = hub_.TournamentTop()(list_);
    FillWorldList(top_, lines.value_or(std::vector<WorldLine>{}), lines ? QString() : noConnect);
    online::TourneyRequests& requests = hub_.TourneyService();
    const online::TJexClient& own = hub_.Lobby().TourneyClient();
    // The own value uses the measure of the list shown: Score for 0, Rating for 1, Kon for 2.
    const double value = list_ == 0   ? static_cast<double>(own.Score)
                         : list_ == 1 ? static_cast<double>(own.Rating)
                                      : static_cast<double>(own.Kon);
    const long long place = requests.ReadTourneyPlace(online::TourneyListAt(list_), value);
    // Both are cleared first so that switching lists never leaves the previous list's medal or
    // place.
    medal_->clear();
    place_->clear();
    if (place >= 1 && place <= 10) {
        // The medal with the place's number on it.
        QImage medal = OwnImage("png", "GMedal");
        // The picture name is zero-padded to two digits: place 3 gives GPlace03, and place 10
        // gives GPlace10.
        const QImage number = OwnImage("png", QString("GPlace%1").arg(place, 2, 10, QChar('0')));
        // If the number picture is missing the medal shows bare; if the medal is missing the label
        // gets an empty pixmap.
        if (!medal.isNull() && !number.isNull()) {
            QPainter p(&medal);
            // The number picture is stretched over the whole medal rectangle.
            p.drawImage(medal.rect(), number);
        }
        medal_->setPixmap(QPixmap::fromImage(medal));
    } else {
        // Outside the ten a negative place reads as no connection; 0 or anything above 10 is
        // printed as a number.
        place_->setText(context_.Text(Row::YourPlace) + ": " +
                        (place < 0 ? noConnect : QString::number(place)));
    }
}

// Plays the opening sound, then runs the dialog modally; the chosen list outlives it in the hub.
void OpenTourneyTopTen(QWidget* parent, const DialogContext& context, OnlineHub& hub) {
    context.Play("WOpenFo");
    TFormTourTop10 dialog(parent, context, hub);
    dialog.exec();
}

} // namespace quor
