// The file, process and download operations the kit's installer and updater rest on: the
// update log, replacing a file in place or at the next start of the program, deleting
// archives and folders, expanding an archive through a staging folder, downloading, and the
// kit's processes.
//
// A kit process is a process whose program file lies in the kit folder; processes of the same
// image name elsewhere on the machine are never touched. A file is in use while a process of
// this user holds it open or runs it as its program (/proc); such a file is replaced at the
// next start of the program instead.
#pragma once

#include "jobnotice/kit/KitOrtami.h"

#include <QString>
#include <QStringList>

namespace nuvri::sigortakiti {

class KitIslemleri {
public:
    explicit KitIslemleri(KitOrtami ortam);
    const KitOrtami& ortam() const { return m_ortam; }

    // One line of guncelleme.log: "yyyy-mm-dd hh:nn:ss - " and the text. Nothing while the
    // kit folder does not exist (writing must never make it, as it marks the kit installed).
    void GuncellemeLogYaz(const QString& metin) const;

    // Copies the source to destination + ".new" and moves that over the destination. True
    // when the destination now holds the source's content; a failure is logged and leaves no
    // ".new" file.
    bool AtomicReplaceInPlace(const QString& kaynak, const QString& hedef) const;
    // Copies the source to destination + ".new" and leaves the move for the next start.
    bool ScheduleReplaceAtReboot(const QString& kaynak, const QString& hedef) const;

    // Kit processes of that image name (letter case ignored).
    bool ProcessCalisiyorMu(const QString& imajAdi) const;
    // Returns when no kit process of these names runs, or after 20 seconds.
    void ProcessBitmesiniBekle(const QStringList& imajAdlari) const;
    // Ends every kit process of that image name at once; how many were ended.
    int KitSurecleriniKapat(const QString& imajAdi) const;
    // Whether the file exists and is in use.
    static bool DosyaKilitliMi(const QString& yol);

    // Expands the archive into a staging folder of the temporary folder and copies it into
    // the destination. With an expected entry, true only when a file or folder of that name
    // lies at the top of the archive or a file of that name anywhere in it. The archive and
    // the staging folder are deleted in every case.
    bool ExpandZipToFolder(const QString& arsiv, const QString& hedef, const QString& beklenenGirdi) const;

    // GET into the file; with another status than 200 the failure is logged and nothing is
    // written.
    bool DownloadBinaryFile(const QString& adres, const QString& dosya) const;
    // The size the server announces for the address (HEAD); 0 when it gives none.
    qint64 UzakDosyaBoyutu(const QString& adres) const;
    // Up to three downloads; a file shorter than `enAzBoyut` (when above 0) counts as failed
    // and is deleted. Pauses 1, 2 and 3 seconds after the failures.
    bool IndirYenidenDene(const QString& adres, const QString& dosya, qint64 enAzBoyut) const;

    // The whole file as UTF-8 text; a failure is logged and gives "".
    QString ReadTextFile(const QString& yol) const;
    // Writes the text and a final CR LF as the whole file (through a temporary file); a
    // failure is logged and gives false.
    bool WriteTextFile(const QString& yol, const QString& metin) const;

    // Deletes a downloaded archive (three tries), else leaves it for the next start.
    void ZipSil(const QString& yol) const;
    // Deletes a folder tree, else leaves it for the next start.
    void KlasorSilZorla(const QString& yol) const;

private:
    void bekle(int ms) const;

    KitOrtami m_ortam;
};

}  // namespace nuvri::sigortakiti
