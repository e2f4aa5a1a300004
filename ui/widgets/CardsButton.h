#pragma once
// TJexCardsButton: the push button of every window. A glossy capsule made of
// three small pieces (left cap, middle, right cap) and a row-by-row gradient,
// recoloured at paint time from one red master into eight colour schemes,
// with an optional glyph (the button's icon), a caption that lights up under
// the mouse, and focus marks on the default button.

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QRgb>

namespace quor {

enum TColorSB { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };
enum THeightSB { D30, D45, D60 };

// One colour of the button in a scheme, lightened by k per cent. With
// newPiece (a pixel of the "New buttons" pieces) only colours near pure red
// take the card scheme and the lightening.
QRgb Recolour(QRgb colour, TColorSB scheme, int k, bool newPiece = false);

class TJexCardsButton : public QPushButton {
    Q_OBJECT
  public:
    enum GlyphLayout { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };
    // The state handed to DrawButton and OnDrawButton.
    enum StateFlag { StateSelected = 1, StateFocus = 2, StateDisabled = 4 };

    explicit TJexCardsButton(QWidget* parent = nullptr);
    TJexCardsButton(const QString& caption, QWidget* parent = nullptr);

    TColorSB ColorSB() const { return colorSB_; }
    void SetColorSB(TColorSB scheme);
    QColor ColorMouse() const { return colorMouse_; }
    void SetColorMouse(QColor colour);
    bool LightFont() const { return lightFont_; }
    void SetLightFont(bool on);
    bool GrayDis() const { return grayDis_; }
    void SetGrayDis(bool on);
    THeightSB HeightSB() const { return heightSB_; }
    void SetHeightSB(THeightSB height);
    int KLightSB() const { return kLightSB_; }
    void SetKLightSB(int percent);
    bool Kontur() const { return kontur_; }
    void SetKontur(bool on);
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool on);
    bool Nata() const { return nata_; }
    void SetNata(bool on);
    // The caption's colour when the mouse is not over the button.
    QColor FontColour() const { return fontColour_; }
    void SetFontColour(QColor colour);
    GlyphLayout Layout() const { return layout_; }
    void SetLayout(GlyphLayout layout);
    // -1 centres the caption; anything else aligns it after the glyph.
    int Margin() const { return margin_; }
    void SetMargin(int margin);

    // Paints the whole button into rect of the painter's device as state
    // (StateFlag bits) asks; the pixels the capsule leaves transparent and
    // the bottom row keep what the device holds.
    void DrawButton(QPainter& painter, const QRect& rect, int state);
    bool MouseInPos() const { return mouseInPos_; }

    // The "New buttons" setting changed: every button under root takes the
    // face. Buttons made later are given it by whoever makes them (SetNata).
    static void SetNewButtonsUnder(QWidget& root, bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void OnDrawButton(TJexCardsButton* sender, QRect rect, int state);
    void OnMouseEnter();
    void OnMouseLeave();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Init();
    QImage Piece(int height, char part) const;
    void DrawFocusMarks(QPainter& p, int w, int h, int sizeClass, int q, bool pressed);

    TColorSB colorSB_ = DRed;
    QColor colorMouse_ = QColor(0xFF, 0xFF, 0x00);
    bool lightFont_ = false;
    bool grayDis_ = false;
    THeightSB heightSB_ = D30;
    int kLightSB_ = 0;
    bool kontur_ = true;
    bool smooth_ = true;
    bool nata_ = false;
    QColor fontColour_ = QColor(0xFF, 0xFF, 0xFF);
    GlyphLayout layout_ = GlyphLeft;
    int margin_ = -1;
    bool mouseInPos_ = false;
    bool isFocused_ = false;
};

// Gives a button of the window the card-style face's colours: the scheme,
// the caption colour, yellow captions under the mouse and grey ones when
// disabled. Other push buttons are left as they are.
void StyleCardsButton(QPushButton* button, TColorSB scheme, QColor caption);

} // namespace quor
