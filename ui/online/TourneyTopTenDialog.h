#pragma once
// The tournament's top ten, TFormTourTop10 ("My results"): the list chosen
// (score, rating or games), its ten players, and the player's own place,
// with the medal and the place picture inside the ten.

#include <QDialog>

#include "ui/dialogs/DialogKit.h"

class QLabel;
class QListWidget;
class QRadioButton;

namespace quor {

class OnlineHub;

class TFormTourTop10 : public QDialog {
    Q_OBJECT
  public:
    TFormTourTop10(QWidget* parent, const DialogContext& context, OnlineHub& hub);

    // 0 score, 1 rating, 2 games (TourneyTopList).
    void ChooseList(int list);
    int List() const { return list_; }
    QRadioButton* ListButton(int list) const { return choices_[list]; }
    QListWidget* TopTen() const { return top_; }
    QLabel* OwnPlace() const { return place_; }
    QLabel* Medal() const { return medal_; }

  private:
    void ReadList();
    DialogContext context_;
    OnlineHub& hub_;
    int list_ = 0;
    QRadioButton* choices_[3] = {};
    QListWidget* top_ = nullptr;
    QLabel* medal_ = nullptr;
    QLabel* place_ = nullptr;
};

// "My results" of the lobby. The list chosen is kept while the program runs.
void OpenTourneyTopTen(QWidget* parent, const DialogContext& context, OnlineHub& hub);

} // namespace quor
