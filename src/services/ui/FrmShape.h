#pragma once
// The progress window of long runs (a document being built, a printout): a thin bar that grows
// with the work done, under a caption that names the task.
#include <QWidget>

class QFrame;
class QLabel;

namespace zel {

// Screen pixels for a length in twips (1440 to the inch) at that many dots per inch.
int PixelsDepuisTwips(double twips, double pointsParPouce);

class FrmShape : public QWidget {
    Q_OBJECT
  public:
    // 3510 x 285 twips at the screen's density; the caller sets the caption (setWindowTitle).
    explicit FrmShape(QWidget* parent = nullptr);
    // The bar `Shape1` across that fraction of the window's width (0 to 1), redrawn at once.
    void Avancer(double fraction);
    // The centred label `Lib` (hidden until first given a text), redrawn at once.
    void Texte(const QString& lib);

  protected:
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    void placerBarre();

    QFrame* shape1_;
    QLabel* lib_;
    double fraction_ = 0;
};

}  // namespace zel
