// A school for the attendance tests: the insurance engine's test school (school year 2023-2024,
// months September 2023 to October 2024) with the write right, and helpers for teachers,
// assignments, the month lock, the 15th-to-14th period and the stored month rows.
#pragma once

#include "core/startup/OturumBilgisi.h"
#include "tests/insurance/SigortaTestOrtami.h"

#include <QStringList>
#include <QWidget>

#include <optional>

namespace nuvri::test {

// A stored month row of Ogrenci_Devamsizlik.
struct DevamSatiri {
    QString isletme;
    QString okul;
    QString toplam;
    QString geldimi;
    QString adi;
    QString soyadi;
    QString ayAdi;
};

// What the one-student window reads of the student record window: the boxes under their names.
class KayitPenceresi : public QWidget {
public:
    KayitPenceresi(const QString& no, const QString& adi, const QString& soyadi,
                   const QString& isletme);
};

class DevamTestOrtami : public SigortaTestOrtami {
protected:
    void SetUp() override;

    // A month of the month table with its calendar's holidays ("T").
    static AyTanimi ayTanimi(int yil, int ay, const QList<int>& tatiller = {});
    static OgrenciTanimi kisi(const QString& no, const QString& adi, const QString& soyadi, const QString& tc,
                              const QString& sinif = QStringLiteral("11-A"));

    void ogretmenEkle(const QString& adi, const QString& soyadi);
    // Makes the teacher ("first name surname") the student's own coordinator.
    void koordinatorYap(const OgrenciTanimi& o, const QString& ogretmen);
    // Assigns the student to the teacher as a further coordinator (a TblAtananKoord row).
    void atananEkle(const QString& no, const QString& ogretmen);
    void ayiKilitle(int yil, int ay);
    // The school's period setting: the 15th to the 14th, or the calendar month.
    void onbestenOnDorde(bool acik);

    std::optional<DevamSatiri> devamSatiri(const QString& no, int yil, int ay);
    int devamSatiriSayisi();
    // Every row of a table as text, in the order of its rowids.
    QStringList dokum(const QString& tablo);
    // The insurance rows, as text, in a fixed order.
    QStringList sgkSatirlari();
    // Every attendance row and then every insurance row, as text: what a save that writes
    // nothing leaves as it was.
    QStringList devamVeSgk();
    // What this program says when another clerk locked March 2024 since it loaded the month table.
    static QString martKilitlendiMesaji();
    // After an import's save (its question answered) met March locked since at its first
    // student: the rows as `once` held them, and the message naming the month and that no
    // student was brought in.
    void aktarimHicbirOgrenciyiYazmadi(const QStringList& once);
};

}  // namespace nuvri::test
