/*
 * Shows the world top ten in the themed design as a fixed-size dialog. It has a row of checkable
 * page buttons, a heading, buttons for the tournament lists, the top list, a length line, the
 * player's own entries and the action buttons. Every change of page or list goes through ReadPage.
 * ReadPage builds WorldPageInputs, asks ReadWorldPage for the page's content, pushes that content
 * into the widgets and keeps it in content_ for Content(). The constructor reads no page, so the
 * lists stay empty until ShowPage is called. A refresh hides its own button until the single-shot
 * timer1_ shows it again.
 */
#include "ui/online/WorldThemedDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/PhraseRows.h"
#include "ui/online/PassportDialog.h"
#include "ui/online/WorldListItems.h"
#include "ui/online/WorldStatisticsDialog.h"

namespace quor {
namespace {

// The client width is both the fixed window size and the width handed to LoadDialogDesign, so the
// design pictures are prepared for exactly this window.
constexpr int kClientW = 640;
constexpr int kClientH = 640;
// Under the themed heading with its animated icon.
constexpr int kTop = 96;

// The page buttons' captions: the list each page shows.
RowKey PageCaption(int page) {
    // Page numbers start at 1, matching the i + 1 the constructor passes; any number not listed
    // here, 0 included, gets the network caption.
    switch (page) {
    case 1:
        return RowB(2); // Rating
    case 2:
        return Row::Account;
    case 3:
        return RowB(190); // WINDOWS
    case 4:
        return RowB(191); // ANDROID
    case 5:
        return Row::Tourney;
    case 6:
        return Row::Local;
    default:
        return Row::Net;
    }
}

// Both lists share this style, so the top list and the own entries look alike.
const char* kListStyle = "QListWidget { background: rgba(255, 255, 240, 215); border: 1px solid #8C7A3C;"
                         " border-radius: 4px; color: #000060; }";

} // namespace

// The clamp keeps tournamentList_ a valid index into tournamentLists_ and the caption array; for
// example 5 becomes kTournamentListCount - 1 and -2 becomes 0.
TFormWorldTheme::TFormWorldTheme(QWidget* parent, const DialogContext& context, OnlineHub& hub,
                                 TSettings& settings, std::function<void()> saveSettings, int tournamentList)
    : QDialog(parent), context_(context), hub_(hub), settings_(settings),
      saveSettings_(std::move(saveSettings)),
      tournamentList_(std::clamp(tournamentList, 0, kTournamentListCount - 1)) {
    setWindowTitle(context_.Text(RowB(179)));
    setFixedSize(kClientW, kClientH);
    // design_ is loaded before any widget is built, because the constructor's icon check and
    // paintEvent both read design_.choice.
    design_ =
        LoadDialogDesign(context_.modules, context_.settings, "TopTen", "TopTen", kClientW, QSize(450, 90));
    setFont(context_.Font(1, context_.FontSize(15, 1)));

    auto* column = new QVBoxLayout(this);
    // The large top margin leaves the painted heading area above the page buttons free of widgets.
    column->setContentsMargins(14, kTop, 14, 12);
    auto* pageRow = new QHBoxLayout;
    for (int i = 0; i < kWorldPageCount; ++i) {
        auto* b = new QPushButton(context_.Text(PageCaption(i + 1)), this);
        b->setObjectName(QString("WorldPage%1").arg(i + 1));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        // A click toggles the button itself, but ReadPage then resets every page button from
        // page_. Clicking the checked page therefore leaves it checked, and exactly one page
        // button is checked afterwards.
        connect(b, &QPushButton::clicked, this, [this, i] { ShowPage(WorldPageOf(i + 1)); });
        pageRow->addWidget(b);
        pages_[std::size_t(i)] = b;
    }
    column->addLayout(pageRow);

    heading_ = new QLabel(this);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setFont(context_.Font(1, context_.FontSize(18, 1), true));
    heading_->setStyleSheet("color: #800000;");
    column->addWidget(heading_);

    auto* listRow = new QHBoxLayout;
    // The caption order sets each button's index, and that index is what a click stores in
    // tournamentList_.
    const RowKey listCaptions[kTournamentListCount] = {Row::Score, RowB(2), RowB(0)};
    for (int i = 0; i < kTournamentListCount; ++i) {
        auto* b = new QPushButton(context_.Text(listCaptions[i]), this);
        b->setObjectName(QString("TournamentList%1").arg(i));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The list is stored before reading, because ReadPage passes tournamentList_ into
        // WorldPageInputs.
        connect(b, &QPushButton::clicked, this, [this, i] {
            tournamentList_ = i;
            ReadPage();
        });
        listRow->addWidget(b);
        tournamentLists_[std::size_t(i)] = b;
    }
    listRow->addStretch();
    column->addLayout(listRow);

    top_ = new QListWidget(this);
    top_->setSelectionMode(QAbstractItemView::NoSelection);
    top_->setFocusPolicy(Qt::NoFocus);
    top_->setStyleSheet(kListStyle);
    // Stretch 3 against the own list's 1 gives most of the spare height to the top list.
    column->addWidget(top_, 3);
    length_ = new QLabel(this);
    length_->setStyleSheet("color: #FFFF80; font-weight: bold;");
    column->addWidget(length_);
    own_ = new QListWidget(this);
    own_->setSelectionMode(QAbstractItemView::NoSelection);
    own_->setFocusPolicy(Qt::NoFocus);
    own_->setStyleSheet(kListStyle);
    own_->setMaximumHeight(112);
    column->addWidget(own_, 1);

    auto* buttons = new QHBoxLayout;
    refresh_ = new QPushButton(context_.Text(RowB(164)), this);
    passport_ = new QPushButton(context_.Text(RowB(197)), this);
    statistics_ = new QPushButton(context_.Text(Row::WorldStatistics), this);
    auto* close = new QPushButton(context_.Text(Row::Ok), this);
    for (QPushButton* b : {refresh_, passport_, statistics_, close}) buttons->addWidget(b);
    column->addLayout(buttons);
    // A refresh reads the page at once and hides its button for ten seconds; Timer1Timer brings it
    // back, so a refresh can be clicked at most every ten seconds.
    connect(refresh_, &QPushButton::clicked, this, [this] {
        refresh_->hide();
        timer1_.start(10000);
        ReadPage();
    });
    // The passport can change the player's details, so the page is read again once the passport
    // dialog returns.
    connect(passport_, &QPushButton::clicked, this, [this] {
        OpenPassport(this, context_, settings_);
        ReadPage();
    });
    connect(statistics_, &QPushButton::clicked, this,
            [this] { OpenWorldStatistics(this, context_, hub_, settings_, saveSettings_); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The timer fires once per start; each refresh restarts the ten seconds.
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, &TFormWorldTheme::Timer1Timer);
    // The animated icon appears only for design choice 4, the same choice paintEvent treats as the
    // picture background.
    if (design_.choice == 4) new AnimatedDialogIcon(this, design_, IconAnimationOf("TopTen"));
    AnnounceOpening(this, context_);
}

// ShowPage is the only way besides the buttons to load content, and it reads the new page at once.
void TFormWorldTheme::ShowPage(WorldPage page) {
    page_ = page;
    ReadPage();
}

void TFormWorldTheme::Timer1Timer() {
    refresh_->show();
}

// Reads the current page from scratch on each call, including hub_.TournamentTop(), so the widgets
// always reflect page_ and tournamentList_ as they are now.
void TFormWorldTheme::ReadPage() {
    for (int i = 0; i < kWorldPageCount; ++i)
        pages_[std::size_t(i)]->setChecked(i + 1 == static_cast<int>(page_));
    // The list buttons show only on the tournament page, but their checked state is set on every
    // page, so the chosen list is still marked when the user returns there.
    const bool tournament = page_ == WorldPage::Tournament;
    for (int i = 0; i < kTournamentListCount; ++i) {
        tournamentLists_[std::size_t(i)]->setVisible(tournament);
        tournamentLists_[std::size_t(i)]->setChecked(i == tournamentList_);
    }
    WorldPageInputs in;
    in.hub = &hub_;
    in.settings = &settings_;
    in.gameFolder = context_.gameFolder;
    in.tournamentList = tournamentList_;
    in.tournament = hub_.TournamentTop();
    in.text = [this](RowKey row) { return context_.Text(row); };
    content_ = ReadWorldPage(page_, in);
    heading_->setText(content_.heading);
    FillWorldList(top_, content_.lines, content_.status);
    length_->setText(content_.length);
    // A page that gives no length text hides the length line instead of leaving an empty gap.
    length_->setVisible(!content_.length.isEmpty());
    FillWorldList(own_, content_.own, content_.ownStatus);
    own_->setVisible(content_.hasOwn);
}

// Design 4 draws the background scaled to the window and then the overlay unscaled at the
// top-left; design 4 without a background falls through to PaintDialogDesign, like every choice
// other than 1.
void TFormWorldTheme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QString title = context_.Text(RowB(179));
    if (design_.choice == 4 && !design_.background.isNull()) {
        p.drawImage(rect(), design_.background);
        if (!design_.overlay.isNull()) p.drawImage(0, 0, design_.overlay);
    } else if (design_.choice == 1) {
        PaintHeading(p, width(), title, context_.Font(0, context_.FontSize(24, 0), true));
    } else {
        PaintDialogDesign(p, design_, title);
    }
}

} // namespace quor
