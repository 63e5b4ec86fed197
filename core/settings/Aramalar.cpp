/*
 * Answers small lookups for the screens: names and codes from the open databases, fixed lists of
 * nationalities and business lines, and the filling of month and business-line lists. The lookups
 * work on the databases and session that are already open, so these must be set up before the
 * first call. Some leave state behind: the province recordset stays open after a search, and the
 * workplace-day lookup stores its second result in the shared helper results. The last part copies
 * missing provinces and districts from an update file into the year database and then marks that
 * file.
 */
#include "core/settings/Aramalar.h"

#include "core/lib/TextHelpers.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Recordset.h"

#include <QComboBox>
#include <QSet>
#include <QFileInfo>
#include <QListWidget>

#include <algorithm>
#include <array>

namespace nuvri {

namespace {

// One nationality: its code, the text shown for it and the beginnings by which a written name is
// recognised. `baslar` does not own its strings' array, which is fine for entries of the constant
// table below but not for one built temporarily and kept.
struct Uyruk {
    int kod;
    const char* ad;
    std::initializer_list<const char*> baslar; // first three letters as written in names
};

// Names beginning "Tür" are Türkmenistan only when their fifth letter is "M"; Türkiye has
// no code of its own.
const Uyruk kUyruklar[] = {
    {1, "SY-SURİYE", {"SUR", "Sur"}},
    {2, "KK-K.K.T.C.", {"K.K"}},
    {3, "XY-CIFT UYRUK", {"CIF", "CİF", "Cıf", "Cif"}},
    {4, "GR-YUNANİSTAN", {"YUN", "Yun"}},
    {5, "IQ-IRAK", {"IRA", "Ira"}},
    {6, "IR-İRAN", {"İRA", "İra"}},
    {7, "YE-YEMEN", {"YEM", "Yem"}},
    {8, "AZ-AZERBEYCAN-NAHÇI.", {"AZE", "Aze"}},
    {9, "KG-KIRGIZİSTAN", {"KIR", "Kır", "Kir"}},
    {10, "UZ-ÖZBEKİSTAN", {"ÖZB", "OZB", "Özb", "Ozb"}},
    {11, "TM-TÜRKMENİSTAN", {"TÜR", "TUR", "Tür", "Tur"}},
    {12, "KZ-KAZAKİSTAN", {"KAZ", "Kaz"}},
    {13, "AF-AFGANİSTAN", {"AFG", "Afg"}},
    {14, "LB-LÜBNAN", {"LÜB", "LUB", "Lub", "Lüb"}},
    {15, "MD-MOLDAVYA", {"MOL", "Mol"}},
    {16, "JO-ÜRDÜN", {"ÜRD", "URD", "Ürd", "Urd"}},
    {17, "BY-BEYAZ RUSYA", {"BEY", "Bey"}},
    {18, "RU-RUSYA FEDERASYONU", {"RUS", "Rus"}},
    {19, "TH-TAYLAND", {"TAY", "Tay"}},
    {20, "ZA-GÜNEY AFRİKA CUM.", {"GÜN", "Gün"}},
    {21, "UA-UKRAYNA", {"UKR", "Ukr"}},
    {22, "TJ-TACİKİSTAN", {"TAC", "Tac"}},
    {23, "SO-SOMALİ", {"SOM", "Som"}},
    {24, "BG-BULGARİSTAN", {"BUL", "Bul"}},
    {25, "DE-ALMANYA", {"ALM", "Alm"}},
    {26, "CH-İSVİÇRE", {"İSV", "İsv"}},
    {27, "PK-PAKİSTAN", {"PAK", "Pak"}},
    {28, "MA-FAS", {"FAS", "Fas"}},
    {29, "GE-GÜRCİSTAN", {"GÜR", "Gür"}},
};
// Must stay equal to the code of the Türkmenistan entry above, since UyrukKodu uses it to single
// out the entry that needs the fifth-letter test.
constexpr int kTurkmenistan = 11;

// The names of a province or district via a shared table recordset and a seek on its index.
QString seekAdi(std::optional<db::Recordset>& paylasilan, const QString& tablo,
                const QString& indeks, const QVariantList& anahtar, const QString& alan)
{
    // A database error ends in the same empty string as a key that is not found, so callers cannot
    // tell the two apart and need no error handling of their own.
    try {
        // The recordset is shared and may still be open from an earlier search. It is closed and
        // opened anew for each search, which also means that a row position someone else held in
        // it is lost.
        if (paylasilan) {
            paylasilan->close();
            paylasilan.reset();
        }
        paylasilan.emplace(ogrenciDb().openRecordset(tablo, db::RecordsetType::Table));
        // The index has to be chosen before the seek, and `anahtar` must list its values in the
        // order of that index's columns: province first, then district, for the district table.
        paylasilan->setIndex(indeks);
        if (!paylasilan->seek(db::SeekOp::Equal, anahtar))
            return QString();
        return NullTrim(paylasilan->field(alan));
    } catch (const db::Error&) {
        return QString();
    }
}

// `i` counts from 1, as the loops in Cmb_AyYukle do. A year code of 2024 with the month name
// "OCAK" gives "2024/OCAK".
QString ayGirdisi(const DonemAyTablosu& t, int i)
{
    return QString::number(t.gYilKodu[i]) + QStringLiteral("/") + t.gAyAdi[i];
}

} // namespace

// After the call gRsIl is still open, standing on the found row when there was one. IlceAdiBul, in
// contrast, closes its recordset before it returns.
QString IlAdiBul(int ilKodu)
{
    return seekAdi(acikVeritabanlari().gRsIl, QStringLiteral("Meb_Il_Tablo"),
                   QStringLiteral("Meb_Il_Kodu_Index"), {ilKodu}, QStringLiteral("Meb_Il_Adi"));
}

QString IlceAdiBul(int ilKodu, int ilceKodu)
{
    std::optional<db::Recordset>& rs = acikVeritabanlari().gRsIlce;
    const QString ad =
        seekAdi(rs, QStringLiteral("Meb_Ilce_Tablo"), QStringLiteral("Meb_Ilce_Kodu_Index"),
                {ilKodu, ilceKodu}, QStringLiteral("Meb_Ilce_Ilce_Adi"));
    if (rs) {
        rs->close();
        rs.reset();
    }
    return ad;
}

// The school is searched within the session's school year, so a school that is stored only for
// another year is not found. Unlike in the province lookup, a database error is passed on to the
// caller.
QString OkulAdiBul(const QString& okulNo)
{
    return NullTrim(kurumDb().scalar(
        QStringLiteral("SELECT OkulAdi FROM Okullar WHERE OkulNo = ? AND OkulDersYili = ?"),
        {okulNo, oturum().gDersYili}));
}

QStringList AdListesi(db::Database& db, const QString& tablo, const QString& alan)
{
    // Table and column names come from the program's own tables, never from the user.
    QStringList adlar;
    // Repeated values stay repeated, since the query sorts but does not remove duplicates.
    for (const QVariantList& satir :
         db.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(alan, tablo)))
        adlar << NullTrim(satir.value(0));
    return adlar;
}

QString UyrukAdi(const QString& kod)
{
    // Zero is not a code in the table, so "0" falls through to the Turkish entry, as does a number
    // outside 1 to 29. This matches UyrukKodu, which gives "0" for a name it does not recognise.
    const double sayi = NullToZero(kod);
    for (const Uyruk& u : kUyruklar) {
        if (sayi == u.kod)
            return QString::fromUtf8(u.ad);
    }
    return QStringLiteral("TC-TÜRKİYE");
}

QString UyrukKodu(const QString& ad)
{
    // The comparison is exact in case and in dots: "Irak" begins with "Ira" and gives "5", "İran"
    // begins with "İra" and gives "6", while "irak" matches nothing and gives "0".
    const QString temiz = ad.trimmed();
    const QString bas = temiz.left(3);
    for (const Uyruk& u : kUyruklar) {
        for (const char* b : u.baslar) {
            if (bas != QString::fromUtf8(b))
                continue;
            // "Türkmenistan" has "m" as its fifth letter and gives "11". "Türkiye" has "i" there
            // and gives an empty string, not "0"; a name shorter than five letters does the same.
            // Callers therefore have to expect three kinds of result: a code, "0" and empty.
            if (u.kod == kTurkmenistan) {
                const QChar besinci = temiz.size() >= 5 ? temiz.at(4) : QChar();
                if (besinci != u'M' && besinci != u'm')
                    return QString();
            }
            return QString::number(u.kod);
        }
    }
    return QStringLiteral("0");
}

QString SinifSeviyesi(const QString& sinifKodu)
{
    return NullTrim(ogrenciDb().scalar(
        QStringLiteral("SELECT Sinif_Seviye FROM Siniflar WHERE Sinif_Kodu = ?"), {sinifKodu}));
}

int SinifSigortaKolu(const QString& sinifKodu)
{
    // A class that is not in the table and a class with a null value both go through NullToZero,
    // so the result does not show which of the two it was.
    return static_cast<int>(NullToZero(ogrenciDb().scalar(
        QStringLiteral("SELECT Sinif_Sigorta_Kolu FROM Siniflar WHERE Sinif_Kodu = ?"),
        {sinifKodu})));
}

QString IsletmeGunKoduOku(const QString& isletmeGunKodu)
{
    YardimciSonuclar& y = yardimciSonuclar();
    // Set before the query, so that an unknown code, or a query that fails, does not leave the
    // detail of the previously read code in the shared result. Callers that need gIsletmeGunDetayi
    // must read it before the next call overwrites it.
    y.gIsletmeGunDetayi = QStringLiteral("0000000");
    const std::vector<QVariantList> satir = ogrenciDb().rows(
        QStringLiteral("SELECT IsletmeGunAciklama, IsletmeGunDetay FROM IsletmeGunleri "
                       "WHERE IsletmeGunKodu = ?"),
        {isletmeGunKodu});
    if (satir.empty())
        return QString();
    y.gIsletmeGunDetayi = NullTrim(satir.front().at(1));
    return NullTrim(satir.front().at(0));
}

// Built once and handed out by reference. The order is part of the contract: entry i carries the
// number i + 1, and with the blank row that Cmb_IsKoluYukle puts in front, the row number equals
// the number in the text, so row 12 is "12-METAL".
const QStringList& IsKoluListesi()
{
    static const QStringList liste{
        QStringLiteral("01-AVCILIK, BALIKCILIK, TARIM VE ORMANCILIK"),
        QStringLiteral("02-GIDA SANAYİİ"),
        QStringLiteral("03-MADENCİLİK VE TAŞ OCAKLARI"),
        QStringLiteral("04-PETROL, KİMYA, LASTİK, PLASTİK VE İLAÇ"),
        QStringLiteral("05-DOKUMA, HAZIR GİYİM VE DERİ"),
        QStringLiteral("06-AĞAÇ VE KAĞIT"),
        QStringLiteral("07-İLETİŞİM"),
        QStringLiteral("08-BASIN, YAYIN VE GAZETECİLİK"),
        QStringLiteral("09-BANKA, FİNANS VE SİGORTA"),
        QStringLiteral("10-TİCARET, BÜRO, EĞİTİM VE GÜZEL SANATLAR"),
        QStringLiteral("11-ÇİMENTO, TOPRAK VE CAM"),
        QStringLiteral("12-METAL"),
        QStringLiteral("13-İNŞAAT"),
        QStringLiteral("14-ENERJİ"),
        QStringLiteral("15-TAŞIMACILIK"),
        QStringLiteral("16-GEMİ YAPIMI VE DENİZ TAŞIMACILIĞI, ARDİYE VE ANTREPOCULUK"),
        QStringLiteral("17-SAĞLIK VE SOSYAL HİZMETLER"),
        QStringLiteral("18-KONAKLAMA VE EĞLENCE İŞLERİ"),
        QStringLiteral("19-SAVUNMA VE GÜVENLİK"),
        QStringLiteral("20-GENEL İŞLER"),
    };
    return liste;
}

void Cmb_AyYukle(QComboBox& liste)
{
    const DonemAyTablosu& t = donemAyTablosu();
    liste.clear();
    // The blank first row makes the row number equal to the one-based month index, so the
    // session's month can be used directly as the row below. Without it each selection would be
    // off by one.
    liste.addItem(QString());
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i)
        liste.addItem(ayGirdisi(t, i));
    // A month index outside the table, such as 0 when none is chosen, selects the blank row.
    // Filling and selecting change the current row, so a slot connected beforehand runs during
    // this call.
    const int sira = oturum().gIslemAySirasi;
    liste.setCurrentIndex(sira >= 1 && sira <= DonemAyTablosu::kAySayisi ? sira : 0);
}

// The same filling for a list widget. Both versions must keep the same row order, as the row
// number stands for the month index in each.
void Cmb_AyYukle(QListWidget& liste)
{
    const DonemAyTablosu& t = donemAyTablosu();
    liste.clear();
    liste.addItem(QString());
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i)
        liste.addItem(ayGirdisi(t, i));
    const int sira = oturum().gIslemAySirasi;
    liste.setCurrentRow(sira >= 1 && sira <= DonemAyTablosu::kAySayisi ? sira : 0);
}

void Cmb_IsKoluYukle(QComboBox& liste)
{
    liste.clear();
    liste.addItem(QString());
    liste.addItems(IsKoluListesi());
    liste.setCurrentIndex(0);
}

namespace {

// The codes a table of the year database already has (one or two code columns), read once: a row
// of the update file whose codes are whole numbers is looked up here; one with any other code is
// asked of the database, as every row once was, so it is found exactly when the query would find
// it.
class KayitliKodlar {
public:
    KayitliKodlar(db::Database& db, QString tablo, QStringList kodAlanlari)
        : m_db(db), m_tablo(std::move(tablo)), m_alanlar(std::move(kodAlanlari))
    {
        // The key is a pair, so one or two columns are the limit. A third code would be ignored in
        // it, and different rows would count as equal.
        Q_ASSERT(m_alanlar.size() == 1 || m_alanlar.size() == 2);
        QStringList tamSayilar;
        for (const QString& a : m_alanlar)
            tamSayilar << QStringLiteral("typeof(%1) = 'integer'").arg(a);
        // Only rows whose codes are all stored as integers are loaded. The others are left to the
        // query in var(), which compares by the database's own rules. `db` is kept as a reference
        // and must outlive this object.
        m_db.eachRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                         .arg(m_alanlar.join(QStringLiteral(", ")), m_tablo, tamSayilar.join(QStringLiteral(" AND "))),
                     {}, [this](const QVariantList& r) { m_kodlar.insert(anahtar(r)); });
    }

    bool var(const QVariantList& kodlar) const
    {
        if (tamSayilar(kodlar))
            return m_kodlar.contains(anahtar(kodlar));
        QStringList sart;
        for (const QString& a : m_alanlar)
            sart << a + QStringLiteral(" = ?");
        return !m_db.rows(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(m_tablo, sart.join(QStringLiteral(" AND "))),
                          kodlar)
                    .empty();
    }

    // To be called after each insert. The set was read once at the start, so without this a code
    // that occurs twice in the update file would be inserted twice. Other kinds of code need no
    // entry, because var() asks the database, which already contains the new row.
    void eklendi(const QVariantList& kodlar)
    {
        if (tamSayilar(kodlar))
            m_kodlar.insert(anahtar(kodlar));
    }

private:
    // The codes as numbers: two rows have the same key exactly when their codes are equal.
    using Anahtar = std::pair<qint64, qint64>;

    static bool tamSayilar(const QVariantList& kodlar)
    {
        return std::all_of(kodlar.begin(), kodlar.end(), [](const QVariant& v) {
            const int tur = v.typeId();
            return tur == QMetaType::LongLong || tur == QMetaType::Int;
        });
    }
    // With a single code the second half is 0. This cannot mix up rows, since one object works
    // with the same number of code columns throughout.
    static Anahtar anahtar(const QVariantList& kodlar)
    {
        return {kodlar.at(0).toLongLong(), kodlar.size() > 1 ? kodlar.at(1).toLongLong() : 0};
    }

    db::Database& m_db;
    QString m_tablo;
    QStringList m_alanlar;
    QSet<Anahtar> m_kodlar;
};

} // namespace

void IlIlceGuncelle()
{
    const QString yol =
        DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Guncel_il_ilce.mdb"));
    if (!QFileInfo::exists(yol))
        return;
    db::Database guncel = db::Database::open(yol);
    // Without a row in SabitBilgiler there is nothing that could be marked at the end, so the file
    // is passed over before anything is changed.
    if (guncel.rows(QStringLiteral("SELECT 1 FROM SabitBilgiler LIMIT 1")).empty())
        return;

    db::Database& db = ogrenciDb();
    // Covers the year database only; the update file is a separate database. An error in any row
    // takes back all provinces and districts of this call.
    db::Transaction islem(db);
    // This has to come before `iller` is built, so that province 81 is among the codes read.
    // Otherwise the file's own row for 81 would look missing and be inserted a second time.
    if (db.rows(QStringLiteral("SELECT 1 FROM Meb_Il_Tablo WHERE Meb_Il_Kodu = 81")).empty())
        db.execute(
            QStringLiteral("INSERT INTO Meb_Il_Tablo (Meb_Il_Kodu, Meb_Il_Adi) VALUES (?, ?)"),
            {81, QStringLiteral("DÜZCE")});
    // A year database made from an older, empty template gets the file's provinces it lacks.
    if (guncel.tableExists(QStringLiteral("Meb_Il_Tablo"))) {
        KayitliKodlar iller(db, QStringLiteral("Meb_Il_Tablo"), {QStringLiteral("Meb_Il_Kodu")});
        guncel.eachRow(QStringLiteral("SELECT Meb_Il_Kodu, Meb_Il_Adi FROM Meb_Il_Tablo WHERE Meb_Il_Kodu IS NOT NULL"),
                       {}, [&](const QVariantList& il) {
                           // Codes that are already present are skipped as they are, so a name
                           // that differs in the file does not replace the stored one.
                           const QVariantList kod{il.at(0)};
                           if (iller.var(kod))
                               return;
                           db.execute(QStringLiteral("INSERT INTO Meb_Il_Tablo (Meb_Il_Kodu, Meb_Il_Adi) VALUES (?, ?)"), il);
                           iller.eklendi(kod);
                       });
    }
    KayitliKodlar ilceler(db, QStringLiteral("Meb_Ilce_Tablo"),
                          {QStringLiteral("Meb_Ilce_Il_Kodu"), QStringLiteral("Meb_Ilce_Ilce_Kodu")});
    guncel.eachRow(QStringLiteral("SELECT Meb_Ilce_Il_Kodu, Meb_Ilce_Ilce_Kodu, Meb_Ilce_Ilce_Adi, Meb_Ilce_Sinif "
                                  "FROM Meb_Ilce_Tablo"),
                   {}, [&](const QVariantList& ilce) {
                       // The order must be that of the columns given to `ilceler`, province before
                       // district. District codes are compared together with their province, so
                       // the same district code may occur in several provinces.
                       const QVariantList kod{ilce.at(0), ilce.at(1)};
                       if (ilceler.var(kod))
                           return;
                       db.execute(QStringLiteral("INSERT INTO Meb_Ilce_Tablo (Meb_Ilce_Il_Kodu, Meb_Ilce_Ilce_Kodu, "
                                                 "Meb_Ilce_Ilce_Adi, Meb_Ilce_Sinif) VALUES (?, ?, ?, ?)"),
                                  ilce);
                       ilceler.eklendi(kod);
                   });
    // If marking the file fails after this, the new rows are kept. The mark is not read here, so
    // another call compares everything again and inserts only what is still missing.
    islem.commit();
    // The file is marked only once its districts are in.
    guncel.execute(QStringLiteral("UPDATE SabitBilgiler SET ililceguncellendi = '1' WHERE rowid = "
                                  "(SELECT rowid FROM SabitBilgiler LIMIT 1)"));
}

} // namespace nuvri
