// What the official workplace forms read and store, without widgets: the provincial board's
// student quotas per workplace and field (Ogrenci_Sayilari, typed in the Form 2 window and
// printed by the Form 1 protocol), the school years the forms offer, the students of the
// department-board minutes and of the letters to the workplaces, and the rows of the intern
// request form.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri {

// The Form 2 entry grid: column 1 the workplace, columns 2 to 15 one field each, 16 the row
// total.
namespace kontenjan_sutunu {
inline constexpr int Isletme = 1;
inline constexpr int IlkAlan = 2;
inline constexpr int SonAlan = 15;
inline constexpr int Toplam = 16;
inline constexpr int AlanSayisi = SonAlan - IlkAlan + 1;
} // namespace kontenjan_sutunu

// The school year after "yyyy-yyyy": each year increased by one ("2023-2024" gives
// "2024-2025"); empty for a text of another shape.
QString SonrakiDersYili(const QString& dersYili);
// The two school years a request form offers: the working one and the one after it (first
// year + 1, "-", first year + 2); the working one alone when it has no leading year.
QStringList OgretimYillari(const QString& dersYili);

// One stored quota: a workplace row and a field column of the entry grid with its count.
struct Kontenjan {
    QString isletme;
    QString alan;
    int sira = 0;
    int sutun = 0;
    qint64 sayi = 0;
};

// The quotas stored for the workplace (its name as a parameter), in the table's order.
std::vector<Kontenjan> IsletmeKontenjanlari(const QString& isletme);
// The quotas of the workplace that are not 0, by field name, at most `enFazla`.
std::vector<Kontenjan> BasilacakKontenjanlar(const QString& isletme, int enFazla);
// Replaces every stored quota with the given ones in one transaction: on a failure the table
// keeps what it held and the database error reaches the caller.
void KontenjanlariKaydet(const std::vector<Kontenjan>& kontenjanlar);

// One student of the department-board minutes (the cells of its student grid).
struct ZumreOgrencisi {
    QString numara;
    QString adi;
    QString soyadi;
    QString sinif;
    QString alanDal; // field " / " branch, the separator also without a branch
    QString isletme;
};
// The field/branch pairs of the students ("field/branch", trimmed), once each, by field and
// branch.
QStringList AlanDalCiftleri();
// The students placed at one of the workplaces and in one of the field/branch pairs (an empty
// list sets no condition; both empty give nobody), with or without those who left.
std::vector<ZumreOgrencisi> ZumreOgrencileri(const QStringList& isletmeler,
                                             const QStringList& ciftler, bool ayrilanlarDahil);

// One student of a letter to a workplace: number, names, the workplace as the grid shows it and
// the coordinator teacher.
struct GonderilenOgrenci {
    QString numara;
    QString adi;
    QString soyadi;
    QString isletme;
    QString koordinator;
};
// The students of each workplace in turn (trimmed names compared), by number.
std::vector<GonderilenOgrenci> GonderilenOgrenciler(const QStringList& isletmeler,
                                                    bool ayrilanlarDahil);

// The coordinator teachers as "first name surname", by first name and surname.
QStringList KoordinatorOgretmenler();

// A workplace row of the intern request form.
struct TalepIsletmesi {
    QString ad;
    QString adres;
    QString telefon;
};
// One printed row: teacher, workplace, address, telephone.
struct TalepSatiri {
    QString ogretmen;
    QString isletme;
    QString adres;
    QString telefon;
};
inline constexpr int kTalepBosSatirSayisi = 7;
// The rows of the form for the ticked teachers and workplaces: nothing ticked gives one blank
// page, teachers alone a blank page each, workplaces alone their rows, both the pairs at which
// the teacher has a student.
std::vector<TalepSatiri> TalepFormuSatirlari(const QStringList& ogretmenler,
                                             const QList<TalepIsletmesi>& isletmeler);

} // namespace nuvri
