#pragma once
// The rich-text box of the windows that show documents and lessons: it loads RTF through the
// program's reader, shows it at the screen's size, and gives its text back as RTF (to a file,
// to the printer, to the clipboard with plain text beside it).
#include <QByteArray>
#include <QByteArrayView>
#include <QTextEdit>
#include <memory>

class QTextDocument;

namespace zel {

class BoiteTexteRiche : public QTextEdit {
    Q_OBJECT
  public:
    explicit BoiteTexteRiche(QWidget* parent = nullptr);

    // Replaces the text. Bytes that are not RTF are shown as plain text; the result is then
    // false.
    bool chargerRtf(QByteArrayView rtf);
    // False, with the reason in French in *erreur, when the file cannot be read.
    bool chargerFichier(const QString& chemin, QString* erreur = nullptr);

    // The text in twips, as the printer and the RTF writer expect it.
    std::unique_ptr<QTextDocument> documentTwips() const;
    // The selection as RTF; the whole text when nothing is selected.
    QByteArray rtfSelection() const;

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void installer(std::unique_ptr<QTextDocument> document);
};

// The formats under which RTF travels on the clipboard.
inline constexpr auto TypeRtf = "text/rtf";
inline constexpr auto TypeRtfApplication = "application/rtf";

}  // namespace zel
