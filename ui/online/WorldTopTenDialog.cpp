#include "ui/online/WorldTopTenDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/NoticeBox.h"
#include "ui/Pictures.h"
#include "ui/online/PassportDialog.h"

namespace quor {
namespace {

int ListOf(int source) {
    return source == 2 ? online::kAndroidList : source == 3 ? online::kAccountList : online::kWindowsList;
}

} // namespace

TFormServerRead::TFormServerRead(QWidget* parent, const DialogContext& context, OnlineHub& hub,
                                 TSettings& settings, int source)
    : QDialog(parent), context_(context), hub_(hub), settings_(settings), source_(std::clamp(source, 1, 3)) {
    setWindowTitle(context_.Text(RowB(179)));
    resize(600, 560);
    auto* grid = new QGridLayout(this);
    const char* pictures[3] = {"Windows", "Android", "Account48"};
    const RowKey captions[3] = {RowB(190), RowB(191), RowB(193)};
    for (int i = 0; i < 3; ++i) {
        sources_[i] = new QPushButton(context_.Text(captions[i]), this);
        const QImage picture = OwnImage("png", pictures[i]);
        if (!picture.isNull()) sources_[i]->setIcon(QPixmap::fromImage(picture));
        sources_[i]->setCheckable(true);
        grid->addWidget(sources_[i], i, 0);
        connect(sources_[i], &QPushButton::clicked, this, [this, i] { ChooseSource(i + 1); });
    }
    top_ = new QListWidget(this);
    top_->setSelectionMode(QAbstractItemView::NoSelection);
    grid->addWidget(top_, 0, 1, 4, 3);
    length_ = new QLabel(this);
    grid->addWidget(length_, 4, 1, 1, 3);
    own_ = new QListWidget(this);
    own_->setSelectionMode(QAbstractItemView::NoSelection);
    own_->setMaximumHeight(120);
    grid->addWidget(own_, 5, 1, 1, 3);
    refresh_ = new QPushButton(context_.Text(RowB(164)), this);
    passport_ = new QPushButton(context_.Text(RowB(197)), this);
    auto* close = new QPushButton(context_.Text(RowA(26)), this);
    grid->addWidget(refresh_, 6, 0);
    grid->addWidget(passport_, 6, 1);
    grid->addWidget(close, 6, 3);
    connect(refresh_, &QPushButton::clicked, this, [this] {
        refresh_->hide();
        timer1_.start(10000);
        ReadLists();
    });
    connect(passport_, &QPushButton::clicked, this, [this] {
        OpenPassport(this, context_, settings_);
        ReadLists();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, &TFormServerRead::Timer1Timer);
    ReadLists();
    AnnounceOpening(this, context_);
}

void TFormServerRead::Timer1Timer() {
    refresh_->show();
}

void TFormServerRead::ChooseSource(int source) {
    if (source != source_) context_.Play("WOpenFo");
    source_ = source;
    ReadLists();
}

void TFormServerRead::ReadLists() {
    for (int i = 0; i < 3; ++i) sources_[i]->setChecked(i + 1 == source_);
    const int gid = ListOf(source_);
    const QString noConnect = context_.Text(RowB(154));
    top_->clear();
    own_->clear();
    const QImage man = OwnImage("png", "FaceMan16"), woman = OwnImage("png", "FaceWoman16");
    if (const auto list = hub_.Client().ReadTopList(gid)) {
        for (const online::TJexRecord& e : *list) {
            if (e.Empty()) continue;
            // The "WINDOWS" list names the city; the others city and country.
            const QString where =
                source_ == 1 ? QString::fromStdString(e.City)
                             : QString::fromStdString(e.City) + ", " + QString::fromStdString(e.Country);
            auto* item =
                new QListWidgetItem(QString::number(e.Place) + ". " + QString::fromStdString(e.Nick) + "   " +
                                    where + "   " + QString::number(e.Score));
            item->setIcon(QPixmap::fromImage(e.R07 == "M" ? man : woman));
            top_->addItem(item);
        }
    } else {
        top_->addItem(noConnect);
    }
    const long long length = hub_.Client().ReadListLength(gid);
    length_->setText(context_.Text(RowB(150)) + ": " + (length < 0 ? noConnect : QString::number(length)));
    const online::AccountSession& s = hub_.Session();
    const bool account = source_ == 3;
    const std::string nick = account ? s.User().Nick : settings_.OnlineNick;
    const std::string city = account ? s.User().City : settings_.OnlineCity;
    if (const auto mine = hub_.Client().ReadOwnList(gid, nick, city)) {
        int shown = 0;
        for (const online::TJexRecord& e : *mine) {
            if (e.Empty() || shown++ == 5) continue;
            own_->addItem(QString::number(e.Place) + ". " + QString::fromStdString(e.Nick) + "   " +
                          QString::number(e.Score));
        }
    } else {
        own_->addItem(noConnect);
    }
}

void OpenWorldTopTen(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                     int& source) {
    if (hub.Configuration().listsPaused) {
        NoticeBox box(parent, context.Text(RowA(18)), context.Text(RowA(26)), context.Text(RowB(152)), {}, {},
                      context.settings.NewButtons);
        box.exec();
        return;
    }
    TFormServerRead dialog(parent, context, hub, settings, source);
    dialog.exec();
    source = dialog.Source();
}

} // namespace quor
