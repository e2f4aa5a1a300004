#pragma once
// The general score sheet ("General score"): the counters of the series and
// the player's score and rating under their labels.

#include <QDialog>
#include <QString>

#include "core/ScoreSheet.h"
#include "ui/modules/DialogDesign.h"

class QAbstractButton;
class QLabel;

namespace quor {

class IOnlineServices;

// The sheet's values for the table as it stands: the rated account's numbers
// and the tournament entry come from the online services.
TCount GenCountValues(const TGameState& g, IOnlineServices& online);

class TFormCount : public QDialog {
    Q_OBJECT
  public:
    // design: the pictures of the chosen dialog design; the default is the plain design.
    TFormCount(QWidget* parent, const TCount& count, const QString& playerName, int language,
               const QString& fontName, bool newButtons, DialogDesignPictures design = {});

    // The value shown in line k (0..6, in the order of TCount).
    QString Value(int k) const;
    QAbstractButton* OkButton() const { return ok_; }
    int DesignChoice() const { return design_.choice; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DialogDesignPictures design_;
    int headingH_ = 64;
    int lineH_ = 30;
    QString heading_;
    QString fontName_;
    QLabel* values_[7] = {};
    QAbstractButton* ok_ = nullptr;
};

} // namespace quor
