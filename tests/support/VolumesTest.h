#pragma once
// Test helpers for failures the disk causes: a small volume that fills up or refuses writes,
// and a device that fails on demand after it was opened.
#include <sys/mount.h>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>

namespace zel::test {

// A tmpfs mounted on a temporary folder: `taille` bytes at most, or read-only. Mounting needs
// the rights to do so; where they are missing, ok() is false and the test skips itself.
class VolumeTemporaire {
  public:
    explicit VolumeTemporaire(qint64 taille = 64 * 1024, bool lectureSeule = false) {
        if (!dossier_.isValid()) return;
        const QByteArray cible = QFile::encodeName(dossier_.path());
        const QByteArray options = "size=" + QByteArray::number(taille);
        unsigned long drapeaux = lectureSeule ? MS_RDONLY : 0;
        monte_ = ::mount("tmpfs", cible.constData(), "tmpfs", drapeaux, options.constData()) == 0;
    }
    ~VolumeTemporaire() {
        if (monte_) ::umount2(QFile::encodeName(dossier_.path()).constData(), MNT_DETACH);
    }
    VolumeTemporaire(const VolumeTemporaire&) = delete;
    VolumeTemporaire& operator=(const VolumeTemporaire&) = delete;

    bool ok() const { return monte_; }
    QString chemin(const QString& nom = {}) const {
        return nom.isEmpty() ? dossier_.path() : dossier_.path() + u'/' + nom;
    }
    // Fills the volume up to its last byte.
    void Remplir() const {
        QFile f(chemin(u"remplissage"_qs));
        if (!f.open(QIODevice::WriteOnly)) return;
        const QByteArray bloc(4096, 'x');
        while (f.write(bloc) == bloc.size() && f.flush()) {
        }
        f.write(QByteArray(1, 'x'));
    }

  private:
    QTemporaryDir dossier_;
    bool monte_ = false;
};

// A device that opens, then accepts `acceptes` bytes and fails every later write.
class PeripheriqueDefaillant : public QIODevice {
  public:
    explicit PeripheriqueDefaillant(qint64 acceptes = 0) : acceptes_(acceptes) {}
    QByteArray ecrit;

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* donnees, qint64 n) override {
        if (ecrit.size() + n > acceptes_) {
            setErrorString(u"le disque est plein"_qs);
            return -1;
        }
        ecrit.append(donnees, n);
        return n;
    }

  private:
    qint64 acceptes_;
};

}  // namespace zel::test
