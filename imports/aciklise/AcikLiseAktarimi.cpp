/*
 * Imports students from the open high school program's Jet files into the year database. The path
 * helpers locate the files, the list functions offer schools, school years and terms, and
 * AcikLiseOgrencileri turns one term's students into rows of grid text. AcikLiseOgrencileriKaydet
 * takes such rows back, maps their columns to student fields and writes the ticked ones inside one
 * transaction. Both sides share the grid layout: list index i is grid column i + 1, and the first
 * column is the tick. A change to one side's positions has to be matched on the other.
 */
#include "imports/aciklise/AcikLiseAktarimi.h"

#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/jet/JetKaynagi.h"
#include "students/records/OgrenciYazici.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace nuvri::aciklise {

namespace {

// The source fields of grid columns 2 to 43, in the order of the query (col 6 and 7 are the
// field and branch names looked up, 37 to 42 come from the two phones).
const QStringList kKaynakAlanlari = {
    QStringLiteral("Numara"),
    QStringLiteral("Adi"),
    QStringLiteral("Soyadi"),
    QStringLiteral("TCKimlikNo"),
    QStringLiteral("Sinif"),
    QStringLiteral("Adres1"),
    QStringLiteral("Adres2"),
    QStringLiteral("Adres3"),
    QStringLiteral("DogumTarihi"),
    QStringLiteral("Cinsiyeti"),
    QStringLiteral("BabaAdi"),
    QStringLiteral("AnneAdi"),
    QStringLiteral("DogumYeri"),
    QStringLiteral("MedeniHali"),
    QStringLiteral("KanGrubu"),
    QStringLiteral("Uyruk"),
    QStringLiteral("il"),
    QStringLiteral("ilce"),
    QStringLiteral("MahalleKoy"),
    QStringLiteral("CuzdanSeriNo"),
    QStringLiteral("SiraNo"),
    QStringLiteral("CiltNo"),
    QStringLiteral("AileSiraNo"),
    QStringLiteral("KayitNo"),
    QStringLiteral("VerilisNedeni"),
    QStringLiteral("VerilisTarihi"),
    QStringLiteral("Dini"),
    QStringLiteral("IlkSoyadi"),
    QStringLiteral("PostaKodu"),
    QStringLiteral("AdresIl"),
    QStringLiteral("AdresIlce"),
    QStringLiteral("Telefon"),
    QStringLiteral("CepTelefon"),
    QStringLiteral("EMail"),
};

// Grid columns saved trimmed as they stand, with their target.
struct Hedef {
    int sutun;
    const char* alan;
};
// Columns count from 1 here. The numbers missing from the table, such as 8 to 13, 17, 31 and 37 to
// 42, need cutting, conversion or a choice and are handled one by one in
// AcikLiseOgrencileriKaydet.
constexpr Hedef kDuzHedefler[] = {
    {3, "Ogr_Adi"},
    {4, "Ogr_Soyadi"},
    {5, "Ogr_Mernis"},
    {6, "Ogr_Bolum_Adi"},
    {7, "Ogr_Dali"},
    {14, "Ogr_Nufus_Baba_Adi"},
    {15, "Ogr_Nufus_Ana_Adi"},
    {16, "Ogr_Nufus_Dogum_Yeri"},
    {18, "Ogr_Nufus_Cinsiyeti"},
    {19, "Ogr_Nufus_Medeni_Hali"},
    {20, "Ogr_Nufus_KanGrubu"},
    {21, "Ogr_Nufus_Uyrugu"},
    {22, "Ogr_Nufus_ili"},
    {23, "Ogr_Nufus_ilcesi"},
    {24, "Ogr_Nufus_mahalle_koy"},
    {25, "Ogr_Nufus_CuzdanSeri_No"},
    {26, "Ogr_Nufus_Sayfa"},
    {27, "Ogr_Nufus_Cilt_No"},
    {28, "Ogr_Nufus_Hane"},
    {29, "Ogr_Nufus_Kayit_No"},
    {30, "Ogr_Nufus_Verilis_Nedeni"},
    {32, "Ogr_Nufus_Dini"},
    {33, "Ogr_Ilk_Soyadi"},
    {34, "Ogr_PostaKodu"},
    {35, "Ogr_ili"},
    {36, "Ogr_ilce"},
    {43, "Ogr_EPosta"},
};

// Quotes a field name for SQL, doubling inner quotes: a"b becomes "a""b".
QString tirnakli(const QString& ad)
{
    return QLatin1Char('"') + QString(ad).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// A value as the old program's text of it: dates in the Turkish form, Null as "".
QString metin(const QVariant& v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
        const QDateTime z = v.toDateTime();
        // A value at midnight is taken as a plain date and loses its time part.
        return z.time() == QTime(0, 0) ? z.date().toString(QStringLiteral("dd.MM.yyyy"))
                                       : z.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    // Fifteen significant digits keep an 11-digit number held as a double in plain digits instead
    // of exponent form.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// Turns a date text such as 05.03.1990 into 05031990, the form in which the dates are saved.
QString noktasiz(const QString& t)
{
    return t.trimmed().remove(QLatin1Char('.'));
}

// A path under `klasor`, each step found whatever its letter case.
QString altYol(const QString& klasor, const QStringList& adimlar)
{
    QString yol = klasor;
    // Each step is looked up under the path already resolved, so the order of the steps matters.
    for (const QString& adim : adimlar)
        yol = DosyaYoluHarfDuyarsiz(yol, adim);
    return yol;
}

// Area code and number: a phone longer than 7 characters is split, a shorter one is the number.
void telefonYaz(QStringList& satir, int ilkSutun, const QString& telefon)
{
    // ilkSutun counts from 1 while the list counts from 0. For 37, "03121234567" puts 0312 in
    // column 37 and 1234567 in column 38; a text of 7 characters or fewer goes to column 39
    // instead. The save step tells the two cases apart by which column is filled.
    const QString t = telefon.trimmed();
    if (t.size() > 7) {
        satir[ilkSutun - 1] = t.left(t.size() - 7).trimmed();
        satir[ilkSutun] = t.right(7).trimmed();
    } else {
        satir[ilkSutun + 1] = t;
    }
}

} // namespace

QString AcikLiseSabitDosyasi(const QString& klasor)
{
    return altYol(klasor, {QStringLiteral("Data"), QStringLiteral("Sabit.Mdb")});
}

QString AcikLiseOgrenciDosyasi(const QString& klasor, int okulSirasi, const QString& dersYili)
{
    // Folders are numbered from 1 and okulSirasi from 0, so index 0 with year 2023-2024 leads to
    // Data/1/2023-2024/Ogrenci.Mdb.
    return altYol(klasor, {QStringLiteral("Data"), QString::number(okulSirasi + 1), dersYili,
                           QStringLiteral("Ogrenci.Mdb")});
}

QStringList AcikLiseOkullari(const QString& sabitDosyasi)
{
    jet::JetKaynagi kaynak(sabitDosyasi);
    db::Database& db = kaynak.yukle({QStringLiteral("SabitBilgiler")});
    QStringList okullar;
    if (!db.fieldExists(QStringLiteral("SabitBilgiler"), QStringLiteral("OkulAdi")))
        return okullar;
    // Rows keep their table order, and a Null name stays in the list as an empty entry, so the
    // positions of the schools after it do not shift.
    for (const QVariantList& r :
         db.rows(QStringLiteral("SELECT OkulAdi FROM SabitBilgiler ORDER BY rowid")))
        okullar << metin(r.value(0));
    return okullar;
}

QStringList AcikLiseDersYillari(int buYil)
{
    QStringList yillar;
    // For 2024 the list runs from 2000-2001 to 2028-2029; a buYil below 1996 gives an empty list.
    for (int y = 2000; y <= buYil + 4; ++y)
        yillar << QStringLiteral("%1-%2").arg(y).arg(y + 1);
    return yillar;
}

QStringList AcikLiseDonemleri(const QString& ogrenciDosyasi)
{
    jet::JetKaynagi kaynak(ogrenciDosyasi);
    db::Database& db = kaynak.yukle({QStringLiteral("Ogrenci")});
    QStringList donemler;
    if (!db.fieldExists(QStringLiteral("Ogrenci"), QStringLiteral("Donem")))
        return donemler;
    // Terms come highest first, and students without a term add no entry.
    for (const QVariantList& r : db.rows(QStringLiteral(
             "SELECT DISTINCT Donem FROM Ogrenci WHERE Donem IS NOT NULL ORDER BY Donem DESC")))
        donemler << metin(r.value(0));
    return donemler;
}

std::vector<QStringList> AcikLiseOgrencileri(const QString& ogrenciDosyasi, const QString& donem)
{
    const QString ogrenci = QStringLiteral("Ogrenci");
    const QString nufus = QStringLiteral("Nufus");
    const QString alanlar = QStringLiteral("Alanlar");
    const QString dallar = QStringLiteral("Dallar");
    const QString tc = QStringLiteral("TCKimlikNo");
    const QString alanKodu = QStringLiteral("AlanKodu");
    const QString dalKodu = QStringLiteral("DalKodu");

    jet::JetKaynagi kaynak(ogrenciDosyasi);
    // The keys passed along cover the columns that the join and the two name lookups below match
    // on.
    db::Database& db = kaynak.yukle({ogrenci, nufus, alanlar, dallar},
                                    {{nufus, tc, {tc}},
                                     {alanlar, alanKodu, {alanKodu}},
                                     {dallar, QStringLiteral("AlanDal"), {alanKodu, dalKodu}}});
    std::vector<QStringList> sonuc;
    // Without a term column the query could not filter, so the result is empty rather than an SQL
    // error.
    if (!db.fieldExists(ogrenci, QStringLiteral("Donem")))
        return sonuc;
    const bool nufusVar = db.fieldExists(ogrenci, tc) && db.fieldExists(nufus, tc);
    // Picks the source of a field: the student table wins, then Nufus when it can be joined. A
    // field found in neither becomes a literal NULL, which keeps every later result column at its
    // expected position.
    auto ifade = [&](const QString& alan) {
        if (db.fieldExists(ogrenci, alan))
            return QStringLiteral("O.") + tirnakli(alan);
        if (nufusVar && db.fieldExists(nufus, alan))
            return QStringLiteral("N.") + tirnakli(alan);
        return QStringLiteral("NULL");
    };
    QStringList secilen;
    for (const QString& alan : kKaynakAlanlari)
        secilen << ifade(alan);
    secilen[3] =
        db.fieldExists(ogrenci, tc) ? QStringLiteral("O.TCKimlikNo") : QStringLiteral("NULL");
    const bool alanAdiVar = db.fieldExists(ogrenci, alanKodu) &&
                            db.fieldExists(alanlar, alanKodu) &&
                            db.fieldExists(alanlar, QStringLiteral("AlanAdi"));
    // A branch is looked up by field code and branch code together, so its name needs all that the
    // field name needs and more.
    const bool dalAdiVar = alanAdiVar && db.fieldExists(ogrenci, dalKodu) &&
                           db.fieldExists(dallar, alanKodu) && db.fieldExists(dallar, dalKodu) &&
                           db.fieldExists(dallar, QStringLiteral("DalAdi"));
    // The two names are appended after the listed fields, at result positions
    // kKaynakAlanlari.size() and the next one. As subqueries with LIMIT 1 they cannot multiply a
    // student's row when a code occurs twice.
    secilen
        << (alanAdiVar
                ? QStringLiteral(
                      "(SELECT A.AlanAdi FROM Alanlar AS A WHERE A.AlanKodu = O.AlanKodu LIMIT 1)")
                : QStringLiteral("NULL"))
        << (dalAdiVar
                ? QStringLiteral("(SELECT D.DalAdi FROM Dallar AS D WHERE D.AlanKodu = O.AlanKodu "
                                 "AND D.DalKodu = O.DalKodu LIMIT 1)")
                : QStringLiteral("NULL"));
    // The LEFT JOIN keeps students who have no Nufus row; their N. fields come back Null and end
    // as empty texts.
    const QString sorgu =
        QStringLiteral("SELECT %1 FROM Ogrenci AS O %2 WHERE O.Donem = ? ORDER BY %3")
            .arg(secilen.join(QStringLiteral(", ")),
                 nufusVar ? QStringLiteral("LEFT JOIN Nufus AS N ON N.TCKimlikNo = O.TCKimlikNo")
                          : QString(),
                 db.fieldExists(ogrenci, QStringLiteral("Numara")) ? QStringLiteral("O.Numara")
                                                                   : QStringLiteral("O.rowid"));

    for (const QVariantList& r : db.rows(sorgu, {donem})) {
        auto al = [&](const char* alan) {
            // The field's place in kKaynakAlanlari is its place in the result. A name not in that
            // list gives index -1, for which value() returns an empty variant, so a misspelling
            // shows up as a blank column and not as an error.
            return metin(r.value(kKaynakAlanlari.indexOf(QLatin1String(alan))));
        };
        auto kirp = [&](const char* alan) { return al(alan).trimmed(); };
        // Element 0, the tick, is left empty here, so a row is not saved until it has been set to
        // "1".
        QStringList s(kSutunSayisi);
        s[1] = al("Numara");
        s[2] = al("Adi");
        s[3] = al("Soyadi");
        s[4] = metin(r.value(3));
        s[5] = metin(r.value(kKaynakAlanlari.size()));
        s[6] = metin(r.value(kKaynakAlanlari.size() + 1)).trimmed();
        s[7] = kirp("Sinif");
        s[8] = al("Adres1").left(40).trimmed();
        s[9] = al("Adres2").left(40).trimmed();
        s[10] = kirp("Adres3");
        s[11] = noktasiz(al("DogumTarihi"));
        s[12] = kirp("Cinsiyeti");
        const char* sirali[] = {"BabaAdi", "AnneAdi", "DogumYeri"};
        for (int i = 0; i < 3; ++i)
            s[13 + i] = kirp(sirali[i]);
        // Birth date and sex fill two grid columns each, because the save step writes them to the
        // general fields and to the Ogr_Nufus_ fields separately.
        s[16] = s[11];
        s[17] = s[12];
        const char* nufusAlanlari[] = {"MedeniHali", "KanGrubu",   "Uyruk",        "il",
                                       "ilce",       "MahalleKoy", "CuzdanSeriNo", "SiraNo",
                                       "CiltNo",     "AileSiraNo", "KayitNo",      "VerilisNedeni"};
        // Fills grid columns 19 to 30; the order of the array has to follow kDuzHedefler, where 19
        // is the marital status and 30 the reason of issue.
        for (int i = 0; i < 12; ++i)
            s[18 + i] = kirp(nufusAlanlari[i]);
        s[30] = noktasiz(al("VerilisTarihi"));
        const char* adres[] = {"Dini", "IlkSoyadi", "PostaKodu", "AdresIl", "AdresIlce"};
        for (int i = 0; i < 5; ++i)
            s[31 + i] = kirp(adres[i]);
        telefonYaz(s, 37, al("Telefon"));
        telefonYaz(s, 40, al("CepTelefon"));
        s[42] = kirp("EMail");
        sonuc.push_back(s);
    }
    return sonuc;
}

KayitSonucu AcikLiseOgrencileriKaydet(db::Database& yil, const std::vector<QStringList>& satirlar,
                                      const std::function<bool(int, int)>& ilerleme)
{
    KayitSonucu sonuc;
    // New students only: one the year holds by number and names is refused, and so is a
    // number another student holds (it is the key of every student record).
    OgrenciYazici yazici(yil, {.bulma = OgrenciBulma::NumaraVeAdlar,
                               .kayitli = KayitliOgrenci::Reddedilir,
                               .doluNumara = DoluNumara::Reddedilir,
                               .numara = NumaraBicimi::Yazildigi,
                               .fotografKlasoru = QString()});
    // The commit stands at the very end, so leaving early through a stop or a database error never
    // reaches it.
    db::Transaction islem(yil);
    int sira = 0;
    for (const QStringList& s : satirlar) {
        // Progress is reported for every row, ticked or not, so the count reaches satirlar.size().
        // When the callback returns false, a fresh result carrying just the stop flag is returned
        // and the messages gathered so far are dropped.
        if (ilerleme && !ilerleme(++sira, static_cast<int>(satirlar.size()))) {
            KayitSonucu durdu;
            durdu.durduruldu = true;
            return durdu;
        }
        if (s.value(0) != QLatin1String("1"))
            continue;
        // Takes a grid column number counted from 1, whereas s.value() counts from 0; a column
        // beyond the row reads as empty.
        auto sutun = [&](int no) { return s.value(no - 1).trimmed(); };
        YazilacakOgrenci ogrenci;
        ogrenci.numara = sutun(2);
        ogrenci.adi = sutun(3);
        ogrenci.soyadi = sutun(4);
        ogrenci.tcKimlikNo = sutun(5);
        const QString kim =
            QStringLiteral("%1 Numaralı %2 %3").arg(ogrenci.numara, ogrenci.adi, ogrenci.soyadi);

        auto ekle = [&](const QString& alan, const QString& deger) {
            ogrenci.sutunlar.emplace_back(alan, deger);
        };
        for (const Hedef& h : kDuzHedefler)
            ekle(QLatin1String(h.alan), sutun(h.sutun));
        ekle(QStringLiteral("Ogr_Sinif"), sutun(8).left(5));
        // s.value(8) is grid column 9. The text is cut to 40 before trimming, so leading blanks
        // count towards the 40; the class and district are trimmed first and then cut.
        ekle(QStringLiteral("Ogr_Adresi1"), s.value(8).left(40).trimmed());
        ekle(QStringLiteral("Ogr_Adresi2"), s.value(9).left(40).trimmed());
        ekle(QStringLiteral("Ogr_Semt"), sutun(11).left(20));
        ekle(QStringLiteral("Ogr_Dogum_Tarihi"), noktasiz(sutun(12)));
        ekle(QStringLiteral("Ogr_Nufus_Dogum_Tarihi"), noktasiz(sutun(17)));
        ekle(QStringLiteral("Ogr_Nufus_Verilis_Tarihi"), noktasiz(sutun(31)));
        // An empty cell adds no Ogr_Cinsiyeti column at all. "1" becomes E and any other text K,
        // while column 18 goes to Ogr_Nufus_Cinsiyeti unchanged.
        const QString cinsiyet = sutun(13);
        if (!cinsiyet.isEmpty())
            ekle(QStringLiteral("Ogr_Cinsiyeti"),
                 cinsiyet == QLatin1String("1") ? QStringLiteral("E") : QStringLiteral("K"));
        // Column 39 holds an undivided number and wins when filled. If 38 is empty as well, an
        // empty Ogr_Telefon is written; otherwise the area code from 37 and the number from 38 are
        // stored apart. The mobile number follows the same rule with 42, 41 and 40.
        if (!sutun(39).isEmpty() || sutun(38).isEmpty()) {
            ekle(QStringLiteral("Ogr_Telefon"), sutun(39));
        } else {
            ekle(QStringLiteral("Ogr_TelAlanKodu"), sutun(37));
            ekle(QStringLiteral("Ogr_Telefon"), sutun(38));
        }
        if (!sutun(42).isEmpty() || sutun(41).isEmpty()) {
            ekle(QStringLiteral("Ogr_CepTel"), sutun(42));
        } else {
            ekle(QStringLiteral("Ogr_CepTelAlanKodu"), sutun(40));
            ekle(QStringLiteral("Ogr_CepTel"), sutun(41));
        }
        OgrenciYazimDurumu durum;
        try {
            durum = yazici.yaz(ogrenci).durum;
        } catch (const db::Error& e) {
            // Resetting the result discards the students already listed as imported, because none
            // of them is kept once the run ends here.
            sonuc = KayitSonucu();
            sonuc.hata = QStringLiteral("%1 kaydedilemedi: %2\nHiçbir öğrenci kaydedilmedi.")
                             .arg(kim, QString::fromUtf8(e.what()));
            return sonuc;
        }
        // A refused student does not end the run: the reason goes to hatalar and the next row
        // follows. A db::Error, in contrast, gives up the whole import.
        switch (durum) {
        case OgrenciYazimDurumu::KayitliReddedildi:
            sonuc.hatalar.push_back({kim + QStringLiteral(" Sistemde zaten bulunmakta "), false});
            break;
        case OgrenciYazimDurumu::NumaraDolu:
            sonuc.hatalar.push_back(
                {kim + QStringLiteral(" Bu numara sistemde başka bir öğrenciye ait "), false});
            break;
        case OgrenciYazimDurumu::Eklendi:
        case OgrenciYazimDurumu::Guncellendi:
            sonuc.aktarilanlar.push_back({kim + QStringLiteral(" Başarıyla aktarılmıştır "), true});
            break;
        }
    }
    islem.commit();
    return sonuc;
}

} // namespace nuvri::aciklise
