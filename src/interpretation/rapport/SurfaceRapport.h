#pragma once
// The printer page of a report: many pages in one job. The chart pages end their document
// when they are done (a page is one sheet); here that end only closes the page, and the job
// ends with Terminer. Each page, when it is left, gets what `finDePage` draws on it (the
// band with its number).
#include <functional>

#include "surface/SurfacePeintre.h"

namespace zel {

class SurfaceRapport : public SurfaceImprimante {
  public:
    explicit SurfaceRapport(QPrinter& imprimante) : SurfaceImprimante(imprimante) {}

    void EndDoc() override {}
    void NouvellePage() override;
    // Finishes the last page and ends the job; FinReussie then tells whether it was written.
    void Terminer();

    // The page being drawn, from 1.
    int page = 1;
    // Called on each page just before it is left, with the page's number. The drawing state
    // (font, colours, pen) is restored afterwards.
    std::function<void(int page)> finDePage;

  private:
    void FinirPage();
};

}  // namespace zel
