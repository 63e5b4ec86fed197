// The logic of the window that reads job entry and exit dates back from SGK: the school and
// class lists, the student list of the ticked schools and classes, and the save of the SGK
// values into each school's student records. Every visit of another school goes through one
// OkulGecisi, so the user's school is back whatever happens.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri::sigortakiti {

enum class Yon { Giris, Cikis };

struct KurumSatiri {
    bool isaretli = false;
    QString okulAdi;
    QString okulNo;
};

struct SinifSatiri {
    bool isaretli = true;
    QString kod;
    QString kolMetni;
    int kolKodu = 0;
};

// The 14 columns of the student grid.
namespace geri {
enum Kolon {
    Isaret = 1, OgrenciNo, Tc, Adi, Soyadi, Sinif, KayitliSicil, SgkSicil, KayitliTarih, SgkTarih, EvrakTarihi,
    EvrakSayisi, KurumKodu, RenkSirasi, KolonSayisi = RenkSirasi
};
}

struct OgrenciSatiri {
    QStringList hucreler = QStringList(geri::KolonSayisi);
    QString hucre(int kolon) const { return hucreler.at(kolon - 1); }
    void setHucre(int kolon, const QString& deger) { hucreler[kolon - 1] = deger; }
};

// Schools of the current school year from Kurum.mdb, ordered by number; the working school is
// ticked (by its number, the list can have gaps).
std::vector<KurumSatiri> KurumListesi();

// The classes of the ticked schools that have a year database, each code once, all ticked.
std::vector<SinifSatiri> SinifListesi(const std::vector<KurumSatiri>& kurumlar);

// "7-Cirak", "19-Stajyer", else "37-Tamamlayıcı Eğitim".
QString SigortaKoluMetni(int kol);

// The students of the ticked schools in the ticked classes (with none ticked: the students
// whose class is empty), insured ones only, ordered by number within each school.
std::vector<OgrenciSatiri> OgrenciListesi(const std::vector<KurumSatiri>& kurumlar, const QStringList& siniflar,
                                          Yon yon);

struct KayitSonucu {
    int kaydedilen = 0;
    QStringList kaydedilmeyenler;  // ticked rows without a valid SGK date
    QStringList hatalar;           // schools whose save failed or that may not be written
};

// Saves the SGK date and number of every ticked row into its school's records: one
// transaction per school, the write right checked in each school, only dd.mm.yyyy dates.
KayitSonucu SgkDegerleriniKaydet(const std::vector<OgrenciSatiri>& satirlar, Yon yon);

// The message shown after the save.
QString KayitMesaji(const KayitSonucu& sonuc);

}  // namespace nuvri::sigortakiti
