#pragma once
// Boxes and labels that show their whole text in the width they are given: a long name is
// drawn in smaller type (and a label on two lines when even the smallest type is too wide)
// rather than cut, and it never makes its window grow.
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace zel {

// The smallest type a long text is brought down to on one line, and on two lines (points).
inline constexpr double TailleMinUneLigne = 6;
inline constexpr double TailleMinDeuxLignes = 4.5;

// How a text is drawn in a room of that size: its font and its lines (one or two).
struct RenduAjuste {
    QFont police;
    QStringList lignes;
};
// The largest type from `police`'s size down that holds `texte` in `largeur` x `hauteur`
// pixels: on one line down to TailleMinUneLigne, then cut in two halves.
RenduAjuste AjusterTexte(const QString& texte, const QFont& police, int largeur, int hauteur);

class EtiquetteAjustee : public QLabel {
  public:
    // `caracteres`: the width it keeps for itself, in digits (0: its text's, as a label's).
    explicit EtiquetteAjustee(int caracteres = 0, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // The type and lines its text is drawn with now.
    RenduAjuste Rendu() const;

  protected:
    void paintEvent(QPaintEvent* evenement) override;

  private:
    QRect Zone() const;
    int caracteres_;
};

// A line box that brings its type down (not below TailleMinUneLigne) while its text is wider
// than the box.
class BoiteAjustee : public QLineEdit {
  public:
    explicit BoiteAjustee(QWidget* parent = nullptr);
    // The size of the type with a short text.
    double TailleNormale() const { return tailleNormale_; }

  protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

  private:
    void Ajuster();
    double tailleNormale_;
    bool ajustement_ = false;
};

}  // namespace zel
