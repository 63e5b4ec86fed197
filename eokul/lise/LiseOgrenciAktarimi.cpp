/*
 * Puts what was read about a student into the columns of a LiseOgrenciSatiri and writes the marked
 * rows into the staging table EOkulOgrenci. LiseNufusYaz and LiseVeliYaz fill the columns;
 * LiseOgrencileriniKaydet then hands the rows to ogrenciYaz in one transaction, where kAlanlar
 * decides which column goes into which field. Filling and table share the column numbers, so they
 * must change together. LiseFotografKaydet works apart from the database and writes a photo file.
 */
#include "eokul/lise/LiseOgrenciAktarimi.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "eokul/lise/LiseSinifAktarimi.h"
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>

namespace nuvri::eokul {

namespace {

// How a grid cell goes into its staging column: cut to a length (0: whole) or as a date.
struct AlanEslemesi {
    int sutun;
    const char* alan;
    int uzunluk;  // 0 whole, -1 date "yyyymmdd"
};

// Columns 27 to 53 are three blocks of nine in the same order: guardian from 27, mother from 36,
// father from 45. The field names become part of the SQL text.
constexpr AlanEslemesi kAlanlar[] = {
    {ogr::YabanciDil, "Ogr_YabanciDil", 30},
    {ogr::Velisi, "Ogr_Veli_Yakinlik", 20},
    {ogr::Uyruk, "Ogr_Nufus_Uyrugu", 15},
    {ogr::BabaAdi, "Ogr_Nufus_Baba_Adi", 20},
    {ogr::AnneAdi, "Ogr_Nufus_Ana_Adi", 20},
    {ogr::Cinsiyet, "Ogr_Nufus_Cinsiyet", 0},
    {ogr::Il, "Ogr_Nufus_Ili", 20},
    {ogr::Ilce, "Ogr_Nufus_Ilce", 20},
    {ogr::Mahalle, "Ogr_Nufus_Mahalle_Koy", 20},
    {ogr::KayitNo, "Ogr_Nufus_Kayit_No", 20},
    {ogr::VerilisTarihi, "Ogr_Nufus_Veris_Tarihi", -1},
    {ogr::DogumYeri, "Ogr_Nufus_Dogum_Yeri", 20},
    {ogr::DogumTarihi, "Ogr_Nufus_Dogum_Tarih", -1},
    {ogr::Cilt, "Ogr_Nufus_Cilt", 10},
    {ogr::AileSiraNo, "Ogr_Nufus_Aile_Sira_No", 10},
    {ogr::SiraNo, "Ogr_Nufus_Sira_No", 10},
    {ogr::MedeniHali, "Ogr_Nufus_Medeni_Hali", 1},
    {ogr::Dini, "Ogr_Nufus_Dini", 0},
    {ogr::KanGrubu, "Ogr_Nufus_Kan_grubu", 0},
    {27, "Ogr_Veli_MernisNo", 11},
    {28, "Ogr_Veli_Adi", 30},
    {29, "Ogr_Veli_Soyadi", 20},
    {30, "Ogr_Veli_Egitim_Durumu", 20},
    {31, "Ogr_Veli_Isi", 20},
    {32, "Ogr_Veli_Email", 40},
    {33, "Ogr_Veli_Ev_Telefon", 20},
    {34, "Ogr_Veli_Is_Telefon", 20},
    {35, "Ogr_Veli_CepTelefon", 20},
    {36, "Ogr_Anne_MernisNo", 11},
    {37, "Ogr_Anne_Adi", 30},
    {38, "Ogr_Anne_Soyadi", 20},
    {39, "Ogr_Anne_Egitim_Durumu", 20},
    {40, "Ogr_Anne_Meslek", 30},
    {41, "Ogr_Anne_Email", 40},
    {42, "Ogr_Anne_Ev_Telefon", 20},
    {43, "Ogr_Anne_Is_Telefon", 20},
    {44, "Ogr_Anne_Cep_Telefon", 20},
    {45, "Ogr_Baba_MernisNo", 11},
    {46, "Ogr_Baba_Adi", 30},
    {47, "Ogr_Baba_Soyadi", 20},
    {48, "Ogr_Baba_Egitim_Durumu", 20},
    {49, "Ogr_Baba_Meslek", 30},
    {50, "Ogr_Baba_Email", 40},
    {51, "Ogr_Baba_Ev_Telefon", 20},
    {52, "Ogr_Baba_Is_Telefon", 20},
    {53, "Ogr_Baba_Cep_Telefon", 20},
    {ogr::Alan, "ogr_bolumu", 0},
    {ogr::Dal, "Ogr_Dali", 0},
    {ogr::Yatili, "Ogr_Yatili", 0},
};

// Finds the row by number, name and surname or inserts it, then updates the rest by rowid. A
// student whose name is spelled differently from the staged one gets a new row.
void ogrenciYaz(db::Database& yil, int kurumNo, const LiseOgrenciSatiri& s)
{
    // The school number as a number: "0123" is staged as 123, as the students of the year are
    // kept, so that the transfer finds them.
    const QString numara = SayiOlarakNumara(s[ogr::Numara]).left(50);
    // Cut before the search as well as the insert; otherwise a name over 50 characters would be
    // stored short and not found by the next run.
    const QString adi = s[ogr::Adi].left(50);
    const QString soyadi = s[ogr::Soyadi].left(50);
    const QVariantList anahtar{numara, adi, soyadi};
    const QVariant satirNo = yil.scalar(QStringLiteral("SELECT rowid FROM EOkulOgrenci WHERE Ogr_Numarasi = ? AND "
                                                       "Ogr_Adi = ? AND Ogr_Soyadi = ? LIMIT 1"),
                                        anahtar);
    qint64 kayit = satirNo.toLongLong();
    if (satirNo.isNull()) {
        yil.execute(QStringLiteral("INSERT INTO EOkulOgrenci (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (?, ?, ?)"),
                    anahtar);
        kayit = yil.lastInsertId();
    }
    QStringList atamalar{QStringLiteral("Ogr_Sinif = ?"), QStringLiteral("Ogr_MernisNo = ?"),
                         QStringLiteral("EOKUL_KURUM_KODU = ?")};
    QVariantList degerler{s[ogr::Sinif], s[ogr::TcKimlikNo], kurumNo};
    for (const AlanEslemesi& a : kAlanlar) {
        QString deger = s[a.sutun].trimmed();
        // Trimmed again because the cut may end just behind a space.
        if (a.uzunluk > 0)
            deger = deger.left(a.uzunluk).trimmed();
        // An empty cell leaves the field as it is, so a later run with fewer details does not wipe
        // what was staged before.
        if (deger.isEmpty())
            continue;
        if (a.uzunluk < 0)
            deger = TarihYilAyGun(deger);
        atamalar << QString::fromLatin1(a.alan) + QStringLiteral(" = ?");
        degerler << deger;
    }
    // Must come last: the rowid belongs to the closing placeholder, behind those of the
    // assignments.
    degerler << kayit;
    yil.execute(QStringLiteral("UPDATE EOkulOgrenci SET %1 WHERE rowid = ?").arg(atamalar.join(QStringLiteral(", "))),
                degerler);
}

}  // namespace

// Empty text stays empty; other text than "KIZ" becomes "E".
QString LiseCinsiyetKodu(const QString& cinsiyet)
{
    const QString metin = cinsiyet.trimmed();
    if (metin.isEmpty())
        return {};
    return TurkceBuyukHarf(metin) == u"KIZ" ? QStringLiteral("K") : QStringLiteral("E");
}

QString LiseVeliYakinligi(const QString& velisiKim)
{
    if (velisiKim == u"Anne")
        return QStringLiteral("Annesi");
    if (velisiKim == u"Baba")
        return QStringLiteral("Babası");
    return velisiKim;
}

// "9/A (METAL ALANI / Kaynak Dalı)" gives "METAL" and "Kaynak": the first part runs from the last
// "(" before "ALANI", or from the start of the text without one. The second begins 7 characters
// after the start of "ALANI", past the word and two separator characters, and ends at "Dalı" or at
// the end of the text.
AlanDal LiseAlanDalAyir(const QString& sinifBasligi)
{
    const qsizetype alani = sinifBasligi.indexOf(QStringLiteral("ALANI"));
    if (alani < 0)
        return {};
    const qsizetype parantez = sinifBasligi.lastIndexOf(u'(', alani);
    AlanDal sonuc;
    sonuc.alan = sinifBasligi.mid(parantez + 1, alani - parantez - 1).trimmed();
    const qsizetype dalBasi = alani + 7;
    const qsizetype dali = sinifBasligi.indexOf(QStringLiteral("Dalı"), dalBasi);
    sonuc.dal = (dali < 0 ? sinifBasligi.mid(dalBasi) : sinifBasligi.mid(dalBasi, dali - dalBasi)).trimmed();
    return sonuc;
}

// Overwrites its columns even with empty values; KayitNo and VerilisTarihi are not among them and
// keep their content.
void LiseNufusYaz(LiseOgrenciSatiri& s, const EOkulNufusBilgisi& n)
{
    s[ogr::AnneAdi] = n.AnneAdi;
    s[ogr::BabaAdi] = n.BabaAdi;
    s[ogr::Il] = n.NufusIl;
    s[ogr::Ilce] = n.NufusIlce;
    s[ogr::Mahalle] = n.Mahalle;
    s[ogr::DogumYeri] = n.DogumYeri;
    s[ogr::Cilt] = n.CiltNo;
    s[ogr::AileSiraNo] = n.AileSiraNo;
    s[ogr::SiraNo] = n.SiraNo;
    s[ogr::DogumTarihi] = n.DogumTarihi;
    s[ogr::MedeniHali] = n.MedeniHali;
    s[ogr::Cinsiyet] = LiseCinsiyetKodu(n.Cinsiyet);
    s[ogr::Uyruk] = n.Uyruk;
    s[ogr::KanGrubu] = n.KanGrubu;
    s[ogr::Dini] = n.Dini;
}

// `ilkSutun` is the first of nine consecutive columns: 36 puts Adi into 37 and CepTel into 44. The
// order must match the blocks of kAlanlar.
void LiseVeliYaz(LiseOgrenciSatiri& s, int ilkSutun, const EOkulVeliBilgisi& v)
{
    const QString alanlar[] = {v.TcKimlikNo, v.Adi, v.Soyadi, v.OgrenimDurumu, v.Meslegi,
                               v.Eposta,     v.EvTel, v.IsTel, v.CepTel};
    for (int i = 0; i < 9; ++i)
        s[ilkSutun + i] = alanlar[i];
}

bool VeliOkundu(const EOkulVeliBilgisi& v)
{
    for (const QString* alan : {&v.TcKimlikNo, &v.Adi, &v.Soyadi, &v.OgrenimDurumu, &v.Meslegi, &v.Eposta, &v.EvTel,
                                &v.IsTel, &v.CepTel})
        if (!alan->trimmed().isEmpty())
            return true;
    return false;
}

// Compares with '0' to '9' because QChar::isDigit() would also accept the digits of other scripts.
bool FotografAdinaUygun(const QString& tcKimlikNo)
{
    if (tcKimlikNo.size() != 11)
        return false;
    for (const QChar c : tcKimlikNo)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool LiseFotografKaydet(const QString& klasor, const QString& tcKimlikNo, const QByteArray& base64, QString* hata)
{
    auto dur = [&](const QString& neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    if (!FotografAdinaUygun(tcKimlikNo))
        return dur(QStringLiteral("Kimlik numarası 11 haneli değil, fotoğraf kaydedilmedi: %1").arg(tcKimlikNo));
    // The image format is detected from the data; an empty string or bytes that are no image give
    // a null image.
    const QImage resim = QImage::fromData(QByteArray::fromBase64(base64));
    if (resim.isNull())
        return dur(QStringLiteral("Öğrencinin fotoğrafı okunamadı: %1").arg(tcKimlikNo));
    QDir().mkpath(klasor);
    QSaveFile dosya(QDir(klasor).filePath(tcKimlikNo + QStringLiteral(".bmp")));
    // QSaveFile puts the file in place at commit(), so a failed save leaves an earlier photo as it
    // was. The order of the tests matters: commit() is not reached after a failed open or save.
    if (!dosya.open(QIODevice::WriteOnly) || !resim.save(&dosya, "BMP") || !dosya.commit())
        return dur(QStringLiteral("Fotoğraf kaydedilemedi: %1").arg(dosya.fileName()));
    return true;
}

// Institutions, clearing and students share one transaction: an error on one student leaves by
// exception before commit().
void LiseOgrencileriniKaydet(db::Database& yil, const QStringList& kurumlar, int kurumNo, bool araTabloyuSil,
                             const std::vector<LiseOgrenciSatiri>& satirlar)
{
    db::Transaction islem(yil);
    EOkulKurumlariniYaz(yil, kurumlar, false);
    // Empties the whole table, including the students of other institutions.
    if (araTabloyuSil)
        yil.execute(QStringLiteral("DELETE FROM EOkulOgrenci"));
    for (const LiseOgrenciSatiri& s : satirlar) {
        if (!s.isaretli())
            continue;
        try {
            ogrenciYaz(yil, kurumNo, s);
        } catch (const db::Error& e) {
            // Names the student in the message; kind and codes are kept so that a caller can still
            // tell the errors apart.
            throw db::Error(e.kind(),
                            QStringLiteral("%1 %2 %3: %4").arg(s[ogr::Numara].trimmed(), s[ogr::Adi], s[ogr::Soyadi],
                                                               e.message()),
                            e.primaryCode(), e.extendedCode());
        }
    }
    islem.commit();
}

}  // namespace nuvri::eokul
