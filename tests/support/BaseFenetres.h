#pragma once
// What every window test starts from: a fresh program context in a temporary home (data,
// local and program folders of its own), scripted dialogues that record every text shown, and
// helpers to find controls by their names and to act inside a modal dialog while it runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "persons/Contexte.h"
#include "support/DialoguesScriptes.h"

namespace zel::test {

class BaseFenetres : public ::testing::Test {
  protected:
    BaseFenetres() {
        const QString racine = maison.path() + u'/';
        ctx.dossiers.DossierDonnees = racine + u"Donnees/"_qs;
        ctx.dossiers.DossierUtilisateur = racine + u"Utilisateur/"_qs;
        ctx.dossiers.DossierCommun = racine + u"Commun/"_qs;
        ctx.dossiers.DossierLocal = racine + u"Local/"_qs;
        ctx.dossiers.DossierProgramme = racine + u"Programme/"_qs;
        for (const QString& d : {ctx.dossiers.DossierDonnees, ctx.dossiers.DossierUtilisateur,
                                 ctx.dossiers.DossierCommun, ctx.dossiers.DossierLocal,
                                 ctx.dossiers.DossierProgramme}) {
            QDir().mkpath(d);
        }
        ctx.terminerProgramme = [this] { ++finsProgramme; };
    }

    ~BaseFenetres() override {
        // A window a test forgot must not outlive its context.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) w->close();
        }
    }

    // The control of that name under `fenetre`; the test fails when there is none.
    template <class T = QWidget>
    T* Controle(const QWidget* fenetre, const QString& nom) {
        T* c = fenetre->findChild<T*>(nom);
        EXPECT_NE(c, nullptr) << "pas de contrôle " << nom.toStdString();
        return c;
    }

    // Runs `action` on the modal dialog once it shows (the caller then opens it with exec()):
    // the action answers it, closes it or checks what it shows.
    static void QuandModal(std::function<void(QWidget*)> action, int essais = 200) {
        QTimer::singleShot(0, [action = std::move(action), essais]() mutable {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr && essais > 0) {
                QuandModal(std::move(action), essais - 1);
                return;
            }
            ASSERT_NE(w, nullptr) << "aucune fenêtre modale";
            action(w);
        });
    }

    QTemporaryDir maison;
    DialoguesScriptes dialogues;
    Contexte ctx{dialogues};
    int finsProgramme = 0;  // how many times the program asked to end
};

}  // namespace zel::test
