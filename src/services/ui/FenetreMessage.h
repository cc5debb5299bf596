#pragma once
// The notice shown while a page goes to the printer ("Données envoyées à l'imprimante...").
#include <QWidget>

class QLabel;

namespace zel {

// Its caption while a page is sent to the printer.
inline const QString LegendeImpression = u"Données envoyées à l'imprimante..."_qs;

class FenetreMessage : public QWidget {
    Q_OBJECT
  public:
    // 4680 x 3135 twips at the screen's density, with a caption and no close box.
    explicit FenetreMessage(QWidget* parent = nullptr);
    // Shows the window centred with that caption, painted at once (the work that follows keeps
    // the event loop busy); an empty caption hides it.
    void Montrer(const QString& legende);

  private:
    QLabel* libMessage_;
};

}  // namespace zel
