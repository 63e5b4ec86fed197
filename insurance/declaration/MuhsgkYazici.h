// The tax administration's combined withholding and insurance declaration (MUHSGK) of the
// declaration desk: the XML declaration for the e-declaration program's folder of
// declarations (ISO-8859-9, declared "iSO-8859-9") and the 36-field TAB-separated text file of
// its spreadsheet import (Windows-1254), one entry per marked student row. Only the students'
// SGK part is filled; every student is exempt from income tax and every tax amount is zero.
//
// The payroll's combined e-declaration writes a larger file of the same skeleton: it calls the
// pieces below (the head up to the SGK workers, one worker entry, the tail with the workplace
// data) around its own entries, and the same text-file line.
//
// Bytes: CR LF line ends, TAB indents, one element per line; element values cut to their width,
// then escaped (all five XML special characters). A character the code page cannot hold is
// written as "?" and the students and columns so changed are named once the file stands; a
// control character in a written value refuses the file before the save dialog (DosyaDenetimi).
// Both files are written through a temporary file renamed into place.
#pragma once

#include "core/lib/TextFileWriter.h"
#include "insurance/BeyannameSabitleri.h"
#include "insurance/declaration/BeyannameDosyaSonucu.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

// What the writers take from the desk: the chosen grid's rows (33 cells, column 1 at index 0,
// marked or not), the declared month and the document-nature combo.
struct MuhsgkIstegi {
    BeyannameBilgisi beyanname; // freshly loaded header data (gBeyanname)
    int yil = 0;                // declared month (BeyanAyiHesapla)
    int ay = 0;
    int belgeMahiyetiSirasi = 0; // the combo's item: 0 "ASIL", 1 "EK", 2 "İptal"; -1 none
    QList<QStringList> satirlar;
};

// "A", "E" or "İ" (XML); "Asıl", "Ek" or "İptal" (text file); empty when none is chosen.
QString MuhsgkBelgeMahiyeti(int sira);
QString MuhsgkBelgeMahiyetiYazisi(int sira);

// --- the XML file, in pieces -------------------------------------------------------------------
// Declaration, root, "genel" with the parties, "ozel" up to the opening "<sgkCalisanBilgileri>"
// (MuhsgkGenelYaz, then MuhsgkSgkBasiYaz; the combined e-declaration writes its tax part between).
void MuhsgkBasiniYaz(TextFileWriter& y, const BeyannameBilgisi& b, int yil, int ay);
// Declaration, root, "genel" with the parties, "<ozel>", "subeNo" and "beyanimVarYok".
void MuhsgkGenelYaz(TextFileWriter& y, const BeyannameBilgisi& b, int yil, int ay);
// "<sgkBildirgeleri>" and "<sgkCalisanBilgileri>".
void MuhsgkSgkBasiYaz(TextFileWriter& y);
// The files' bytes: CR LF, all five XML entities, "iSO-8859-9" declared for ISO-8859-9.
TextFileFormat MuhsgkDosyaBicimi(TextEncoding kodlama);
// <ad>value</ad> on its tabs (the name ASCII), the value escaped; the second only when the
// value is not empty.
void MuhsgkOgesi(TextFileWriter& y, int sekme, const char* ad, QStringView deger);
void MuhsgkDoluysa(TextFileWriter& y, int sekme, const char* ad, QStringView deger);
// <ad>number</ad> on its tabs.
void MuhsgkSayiOgesi(TextFileWriter& y, int sekme, const char* ad, qint64 sayi);
// The pieces of the 26-character workplace registration number at positions 6-7, 8-9, 10-16,
// 17-19 and 24-26, its dashes dropped first; blanks of those widths for an empty number.
struct MuhsgkIsyeriParcalari {
    QString yeniSube, eskiSube, siraNo, ilKod, araciNo;
};
MuhsgkIsyeriParcalari MuhsgkIsyeriParcalariAl(const QString& kurumSgkNo);
// The same for the rows of one file, which mostly share their school's number: the pieces of the
// last number asked are kept.
class MuhsgkIsyeriParcalayici {
public:
    const MuhsgkIsyeriParcalari& al(const QString& kurumSgkNo);

private:
    std::optional<QString> m_no;
    MuhsgkIsyeriParcalari m_parcalar;
};
// The name of a code (BelgeTuruAdi and the like) for the rows of one file, which mostly share
// their codes: the name of the last code asked is kept.
class MuhsgkKodAdi {
public:
    explicit MuhsgkKodAdi(QString (*adi)(const QString& kod)) : m_adi(adi) {}
    const QString& al(QStringView kod);

private:
    QString (*m_adi)(const QString&);
    std::optional<QString> m_kod;
    QString m_ad;
};
// The five workplace elements of an employee entry; nothing for an empty number.
void MuhsgkIsyeriKoduYaz(TextFileWriter& y, int sekme, const QString& kurumSgkNo);
// One "sgkCalisanBilgisi" of a student row.
void MuhsgkCalisaniYaz(TextFileWriter& y, const QStringList& satir, const MuhsgkIstegi& istek);
// "</sgkCalisanBilgileri>" to the end: the workplace data of "ekler" and the closing tags.
void MuhsgkSonunuYaz(TextFileWriter& y, const BeyannameBilgisi& b);
class DosyaDenetimi;
// The header data's values that the XML file writes, checked as the file's values are.
void MuhsgkBasligiDenetle(DosyaDenetimi& denetim, const BeyannameBilgisi& b);
// The whole XML file of the request; with `denetim` the written values are checked.
TextFileWriter MuhsgkXmlOlustur(const MuhsgkIstegi& istek, DosyaDenetimi* denetim = nullptr);

// --- the text file ---------------------------------------------------------------------------
// The fields of the job entry and exit and of the missing days shared by the text files, written
// as the next fields of the line (TextFileWriter::writeField): entry day and month, exit day and
// month (empty without a date, "dd.mm" otherwise), the exit reason's text, the missing days when
// above 0 and the missing-day reason's text (each code in the first two characters).
void MuhsgkTxtGirisCikisYaz(TextFileWriter& y, QStringView giris, QStringView cikis,
                            QStringView cikisNedeni, int eksikGun, QStringView eksikGunNedeni);
// One line of 36 TAB-separated fields per marked student row.
TextFileWriter MuhsgkTxtOlustur(const MuhsgkIstegi& istek, DosyaDenetimi* denetim = nullptr);
// "EBYANNAME__05.TXT" for the working month 5.
QString MuhsgkTxtDosyaAdi(int islemAyi);

// --- the file's place ------------------------------------------------------------------------
// The taxpayer's identity for the folder and the name: party 0's TC number, else its tax
// number; nothing when that holds anything but digits (or is empty), so that only digits reach
// the path.
std::optional<QString> MuhsgkKimligi(const BeyannameBilgisi& b);
// "15122024-14012025": the 15th of the month before the window's month to its 14th with the
// 15th-to-14th working period; else the 1st to the last day of the declared month.
QString MuhsgkDonemi(int pencereYili, int pencereAyi, int beyanYili, int beyanAyi,
                     bool onbestenOnDorde);
// "<DataYolu>/beyannameler/<kimlik>/<vd>_<kimlik>_<kod>_<versiyon>_<dönem>.xml".
QString MuhsgkXmlYolu(const BeyannameBilgisi& b, const QString& kimlik, const QString& donem);

// --- the files of "DOSYA OLUŞTUR" ----------------------------------------------------------
// The header data freshly loaded and the file composed and checked for the save dialog (the
// desk shows it, then writes the file with BeyannameDosyasiniKaydet). The XML file is proposed
// in the e-declaration program's folder of declarations, which is made when missing; a folder
// that is not set, an identity that is not a number or codes that would lead the path astray
// refuse it. `islemAyi` is the working month of the working context (the text file's name).
BeyannameTaslagi MuhsgkXmlTaslagi(MuhsgkIstegi istek, int pencereYili, int pencereAyi);
BeyannameTaslagi MuhsgkTxtTaslagi(MuhsgkIstegi istek, int islemAyi);

} // namespace nuvri
