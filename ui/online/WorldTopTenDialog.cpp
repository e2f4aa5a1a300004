/*
 * Shows the world top ten in the plain design. Three checkable source buttons sit in the grid's
 * first column, and ReadLists turns the chosen source into a page through PageOfSource and
 * ReadWorldPage. Refresh, passport and statistics behave as in the themed dialog. OpenWorldTopTen
 * decides which window appears: a pause notice, the plain dialog or the themed dialog. After the
 * dialog closes it writes the source, page and tournament list back into WorldWindowMemory for the
 * next opening.
 */
#include "ui/online/WorldTopTenDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/NoticeBox.h"
#include "ui/PhraseRows.h"
#include "ui/Pictures.h"
#include "ui/online/PassportDialog.h"
#include "ui/online/WorldListItems.h"
#include "ui/online/WorldStatisticsDialog.h"
#include "ui/online/WorldThemedDialog.h"

namespace quor {
namespace {

// Source 2 gives the Android page and 3 the account cycle; 1, and any other value, gives the
// Windows page.
WorldPage PageOfSource(int source) {
    return source == 2 ? WorldPage::Android : source == 3 ? WorldPage::AccountCycle : WorldPage::Windows;
}

} // namespace

// The source is clamped to 1..3, so a remembered value such as 0 still opens the Windows list and
// indexes sources_ safely.
TFormServerRead::TFormServerRead(QWidget* parent, const DialogContext& context, OnlineHub& hub,
                                 TSettings& settings, int source, std::function<void()> saveSettings)
    : QDialog(parent), context_(context), hub_(hub), settings_(settings),
      saveSettings_(std::move(saveSettings)), source_(std::clamp(source, 1, 3)) {
    setWindowTitle(context_.Text(RowB(179)));
    resize(600, 560);
    auto* grid = new QGridLayout(this);
    // The pictures, captions and buttons line up by index. A button whose picture fails to load
    // simply keeps its caption with no icon.
    const char* pictures[3] = {"Windows", "Android", "Account48"};
    const RowKey captions[3] = {RowB(190), RowB(191), RowB(193)};
    for (int i = 0; i < 3; ++i) {
        sources_[i] = new QPushButton(context_.Text(captions[i]), this);
        const QImage picture = OwnImage("png", pictures[i]);
        if (!picture.isNull()) sources_[i]->setIcon(QPixmap::fromImage(picture));
        sources_[i]->setCheckable(true);
        grid->addWidget(sources_[i], i, 0);
        // Buttons are 0-based, but sources are 1-based, hence i + 1.
        connect(sources_[i], &QPushButton::clicked, this, [this, i] { ChooseSource(i + 1); });
    }
    top_ = new QListWidget(this);
    top_->setSelectionMode(QAbstractItemView::NoSelection);
    // The top list spans rows 0 to 3 next to the source buttons; row 3's stretch lets it take the
    // extra height.
    grid->addWidget(top_, 0, 1, 4, 3);
    length_ = new QLabel(this);
    grid->addWidget(length_, 4, 1, 1, 3);
    own_ = new QListWidget(this);
    own_->setSelectionMode(QAbstractItemView::NoSelection);
    own_->setMaximumHeight(120);
    grid->addWidget(own_, 5, 1, 1, 3);
    refresh_ = new QPushButton(context_.Text(RowB(164)), this);
    passport_ = new QPushButton(context_.Text(RowB(197)), this);
    statistics_ = new QPushButton(context_.Text(Row::WorldStatistics), this);
    auto* close = new QPushButton(context_.Text(RowA(26)), this);
    grid->addWidget(refresh_, 6, 0);
    grid->addWidget(passport_, 6, 1);
    grid->addWidget(statistics_, 6, 2);
    grid->addWidget(close, 6, 3);
    // The top ten takes the room the three list pictures leave.
    grid->setRowStretch(3, 1);
    // Same throttle as the themed dialog: the button hides and timer1_ restores it after ten
    // seconds.
    connect(refresh_, &QPushButton::clicked, this, [this] {
        refresh_->hide();
        timer1_.start(10000);
        ReadLists();
    });
    connect(passport_, &QPushButton::clicked, this, [this] {
        OpenPassport(this, context_, settings_);
        ReadLists();
    });
    connect(statistics_, &QPushButton::clicked, this,
            [this] { OpenWorldStatistics(this, context_, hub_, settings_, saveSettings_); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, &TFormServerRead::Timer1Timer);
    // Unlike the themed dialog, this one reads its lists in the constructor, so it is filled
    // before exec.
    ReadLists();
    AnnounceOpening(this, context_);
}

void TFormServerRead::Timer1Timer() {
    refresh_->show();
}

// The opening sound plays only when the source really changes; the lists are read again either
// way.
void TFormServerRead::ChooseSource(int source) {
    if (source != source_) context_.Play("WOpenFo");
    source_ = source;
    ReadLists();
}

void TFormServerRead::ReadLists() {
    // Checked states are reset from source_, so the clicked button stays checked and the others
    // clear.
    for (int i = 0; i < 3; ++i) sources_[i]->setChecked(i + 1 == source_);
    WorldPageInputs in;
    in.hub = &hub_;
    in.settings = &settings_;
    in.gameFolder = context_.gameFolder;
    in.text = [this](RowKey row) { return context_.Text(row); };
    WorldPageContent content = ReadWorldPage(PageOfSource(source_), in);
    // Only the "WINDOWS" list carries country codes to draw flags from.
    if (source_ != 1)
        for (WorldLine& line : content.lines) line.country.clear();
    FillWorldList(top_, content.lines, content.status);
    length_->setText(content.length);
    FillWorldList(own_, content.own, content.ownStatus);
}

// The pause check applies only to the shortcut opening; it shows the notice and opens no window.
void OpenWorldTopTen(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                     WorldWindowMemory& memory, WorldOpening from, std::function<void()> saveSettings) {
    if (from == WorldOpening::Shortcut && hub.Configuration().listsPaused) {
        NoticeBox box(parent, context.Text(RowA(18)), context.Text(RowA(26)), context.Text(RowB(152)), {}, {},
                      context.settings.NewButtons);
        box.exec();
        return;
    }
    // Without the dialog theme, the plain dialog opens on memory.source and remembers the source
    // chosen inside it.
    if (!context.settings.DialogTheme) {
        TFormServerRead dialog(parent, context, hub, settings, memory.source, std::move(saveSettings));
        dialog.exec();
        memory.source = dialog.Source();
        return;
    }
    WorldPage page = WorldPage::Windows;
    switch (from) {
    case WorldOpening::Shortcut:
        // Only remembered pages 2 to 4 are restored; any other value, for example 6, opens the
        // Windows page.
        if (memory.page >= 2 && memory.page <= 4) page = WorldPageOf(memory.page);
        break;
    case WorldOpening::TopTenButton:
        page = context.settings.NetGame ? WorldPage::NetGames : WorldPage::LocalGames;
        break;
    case WorldOpening::TournamentResults:
        page = WorldPage::Tournament;
        break;
    }
    // ShowPage must run before exec, because the themed dialog reads no page on its own.
    TFormWorldTheme dialog(parent, context, hub, settings, std::move(saveSettings), memory.tournamentList);
    dialog.ShowPage(page);
    dialog.exec();
    // The page and list are saved back whatever the user closed on, so the next shortcut opening
    // can restore them.
    memory.page = static_cast<int>(dialog.Page());
    memory.tournamentList = dialog.TournamentList();
}

} // namespace quor
