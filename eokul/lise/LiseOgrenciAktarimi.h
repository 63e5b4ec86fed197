// The rules of the e-Okul student reading: what the pages' texts become in the student grid
// (sex, area and branch, guardian), the photo of a student saved as a bitmap, and the ticked
// rows saved into the staging table EOkulOgrenci.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri::db {
class Database;
}

namespace nuvri::eokul {

struct EOkulNufusBilgisi;
struct EOkulVeliBilgisi;

// Columns of the student grid (1-based, as the window shows them).
namespace ogr {
inline constexpr int Isaret = 1, TcKimlikNo = 3, Numara = 4, Adi = 5, Soyadi = 6, Sinif = 7, YabanciDil = 8,
                     Velisi = 9, Uyruk = 10, BabaAdi = 11, Cinsiyet = 12, Il = 13, Ilce = 14, Mahalle = 15,
                     KayitNo = 16, VerilisTarihi = 17, KanGrubu = 18, AnneAdi = 19, DogumYeri = 20,
                     DogumTarihi = 21, Cilt = 22, AileSiraNo = 23, SiraNo = 24, MedeniHali = 25, Dini = 26,
                     VeliBlogu = 27, AnneBlogu = 36, BabaBlogu = 45, Alan = 54, Dal = 55, Yatili = 56,
                     SutunSayisi = 56;
}

// One student row: cells 1 to 56 (cell 0 unused).
struct LiseOgrenciSatiri {
    LiseOgrenciSatiri() : hucre(ogr::SutunSayisi + 1) {}
    QStringList hucre;
    QString& operator[](int sutun) { return hucre[sutun]; }
    const QString& operator[](int sutun) const { return hucre[sutun]; }
    bool isaretli() const { return hucre.at(ogr::Isaret).trimmed() == u"1"; }
};

// "KIZ" (in any letter case) → "K"; the empty text stays empty (nothing is written); anything
// else → "E".
QString LiseCinsiyetKodu(const QString& cinsiyet);

// "Anne" → "Annesi", "Baba" → "Babası"; other texts as they are.
QString LiseVeliYakinligi(const QString& velisiKim);

// The area and branch of a general page's class heading: the area between the "(" before
// "ALANI" and "ALANI", the branch from the seventh character after "ALANI" up to "Dalı" (or the
// end); both trimmed, both empty when the heading has no "ALANI".
struct AlanDal {
    QString alan, dal;
};
AlanDal LiseAlanDalAyir(const QString& sinifBasligi);

// The civil registry record written into its columns (the sex through LiseCinsiyetKodu).
void LiseNufusYaz(LiseOgrenciSatiri& satir, const EOkulNufusBilgisi& n);
// A parent's nine fields into the block starting at `ilkSutun`.
void LiseVeliYaz(LiseOgrenciSatiri& satir, int ilkSutun, const EOkulVeliBilgisi& v);
// True when the record holds anything at all (a relative actually read).
bool VeliOkundu(const EOkulVeliBilgisi& v);

// True for an identity number of eleven digits, the only kind that names a photo file.
bool FotografAdinaUygun(const QString& tcKimlikNo);

// Saves the picture (the image file's bytes, Base64) as "<folder>/<identity>.bmp". False, and
// nothing written, when the identity cannot name a file or the bytes are no picture; `hata`
// says which.
bool LiseFotografKaydet(const QString& klasor, const QString& tcKimlikNo, const QByteArray& base64,
                        QString* hata = nullptr);

// Saves the ticked rows into EOkulOgrenci in one transaction, as students of institution
// `kurumNo`: the institutions are written first (edited or added), with `araTabloyuSil` every
// staged student goes; each student is found by number, first names and surname or added, and
// a cell left empty never overwrites a staged value. Numbers are kept as the page's text.
// Throws db::Error naming the student whose row failed; nothing is then written.
void LiseOgrencileriniKaydet(db::Database& yil, const QStringList& kurumlar, int kurumNo, bool araTabloyuSil,
                             const std::vector<LiseOgrenciSatiri>& satirlar);

}  // namespace nuvri::eokul
