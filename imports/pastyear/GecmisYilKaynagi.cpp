// The source year database of the carry-over.
#include "imports/pastyear/GecmisYilKaynagi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OturumBilgisi.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace nuvri::gecmisyil {

namespace {

// Keeps the first spelling met of each SinifAnahtari and the order of the rows: "9-A" followed by
// " 9-a " gives the single entry "9-A".
QStringList tekilSiniflar(const std::vector<QVariantList>& satirlar)
{
    QStringList kodlar;
    QSet<QString> gorulen;
    for (const QVariantList& s : satirlar) {
        const QString kod = NullTrim(s.value(0));
        if (!gorulen.contains(SinifAnahtari(kod))) {
            gorulen.insert(SinifAnahtari(kod));
            kodlar << kod;
        }
    }
    return kodlar;
}

QStringList sinifKodlari(db::Database& db)
{
    // Without the table the list is empty, which lets KaynakOku fall back from the current year to
    // the source.
    if (!db.tableExists(QStringLiteral("Siniflar")))
        return {};
    return tekilSiniflar(db.rows(QStringLiteral(
        "SELECT Sinif_Kodu FROM Siniflar WHERE TRIM(COALESCE(Sinif_Kodu, '')) <> '' "
        "ORDER BY TRIM(Sinif_Kodu) COLLATE TR")));
}

}  // namespace

QString SinifAnahtari(const QString& kod)
{
    return TurkceBuyukHarf(kod.trimmed());
}

QStringList KaynakDersYillari(db::Database& kurum)
{
    QStringList yillar;
    // DISTINCT works on the trimmed text, so spellings differing in outer spaces give one entry.
    // OnerilenDersYili relies on the descending order.
    for (const QVariantList& s : kurum.rows(QStringLiteral(
             "SELECT DISTINCT TRIM(OkulDersYili) AS y FROM Okullar WHERE TRIM(COALESCE(OkulDersYili, '')) <> '' "
             "ORDER BY y DESC")))
        yillar << s.value(0).toString();
    return yillar;
}

int OnerilenDersYili(const QStringList& yillar, const QString& guncelDersYili)
{
    if (yillar.isEmpty())
        return -1;
    const int sira = static_cast<int>(yillar.indexOf(guncelDersYili.trimmed()));
    if (sira < 0)
        return static_cast<int>(yillar.size()) - 1;
    // The list runs from newest to oldest, so the following year is one index lower: a current
    // year at index 2 gives 1, while index 0 has nothing newer and stays 0.
    return sira == 0 ? 0 : sira - 1;
}

QStringList KaynakOkullari(db::Database& kurum, const QString& dersYili)
{
    QStringList okullar;
    const QMap<int, QString> liste = OkulListesi(kurum, dersYili);
    // QMap iterates by its integer key, so school 9 comes before school 10, which sorting the
    // finished texts would reverse.
    for (auto it = liste.cbegin(); it != liste.cend(); ++it)
        okullar << QString::number(it.key()) + QLatin1Char('-') + it.value();
    return okullar;
}

QString OkulNumarasi(const QString& okulSatiri)
{
    // Cutting at the first hyphen leaves hyphens in the name harmless: "123-A-B" gives "123". An
    // entry without a hyphen comes back whole.
    return okulSatiri.section(QLatin1Char('-'), 0, 0).trimmed();
}

int OnerilenOkul(const QStringList& okullar, const QString& guncelOkulNo)
{
    if (okullar.isEmpty())
        return -1;
    for (int i = 0; i < okullar.size(); ++i)
        if (OkulNumarasi(okullar.at(i)) == guncelOkulNo.trimmed())
            return i;
    return 0;
}

QString KaynakVeritabaniYolu(const QString& okulNo, const QString& dersYili)
{
    // The number is matched as given, not trimmed: " 123" or one of eleven digits yields an empty
    // path, which callers take as no source.
    static const QRegularExpression rakamlar(QStringLiteral("^[0-9]{1,10}$"));
    if (!rakamlar.match(okulNo).hasMatch() || !DersYiliGecerliMi(dersYili))
        return {};
    return YilVeritabaniYolu(okulNo, dersYili);
}

bool KaynakBuYilMi(const QString& okulNo, const QString& dersYili)
{
    const OturumBilgisi& o = oturum();
    // Compared as integers, so "0123" and "123" are the same school.
    if (okulNo.trimmed().toInt() == o.gOkulNo.trimmed().toInt() && dersYili.trimmed() == o.gDersYili.trimmed())
        return true;
    const QString kaynak = KaynakVeritabaniYolu(okulNo, dersYili);
    if (kaynak.isEmpty())
        return false;
    const QString a = QFileInfo(kaynak).canonicalFilePath();
    // Canonical paths resolve links, so two routes to one file are still recognised. The path of a
    // missing file is empty; without the first test two missing files would count as the same.
    return !a.isEmpty() && a == QFileInfo(YilVeritabaniYolu()).canonicalFilePath();
}

db::Database KaynakAc(const QString& yol)
{
    return db::Database::open(yol, db::OpenMode::ReadOnly);
}

KaynakEki::KaynakEki(db::Database& db, const QString& yol) : m_db(&db)
{
    // mode=ro: the engine itself refuses every write to the earlier year.
    const QString adres = QUrl::fromLocalFile(yol).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro");
    // The encoded path keeps a "?" or "#" in a folder name from being read as the start of the
    // URI's query or fragment. If this throws, the destructor does not run, so no DETACH is tried.
    db.execute(QStringLiteral("ATTACH DATABASE ? AS ") + ad(), {adres});
}

KaynakEki::~KaynakEki()
{
    // An exception leaving a destructor would end the program, so a failed DETACH is swallowed.
    try {
        m_db->execute(QStringLiteral("DETACH DATABASE ") + ad());
    } catch (const std::exception&) {
        // The connection closes the attachment with itself.
    }
}

QString KaynakEki::ad()
{
    return QStringLiteral("gecmis_yil");
}

KaynakBilgisi KaynakOku(const QString& okulNo, const QString& dersYili)
{
    KaynakBilgisi bilgi;
    const QString yol = KaynakVeritabaniYolu(okulNo, dersYili);
    if (yol.isEmpty() || !QFileInfo(yol).isFile())
        return bilgi;
    bilgi.dosyaVar = true;
    db::Database kaynak = KaynakAc(yol);

    // Null, empty and blank classes all sort first and merge into one empty entry.
    bilgi.siniflar = tekilSiniflar(kaynak.rows(QStringLiteral(
        "SELECT Ogr_Sinif FROM OgrenciBilgisi ORDER BY TRIM(COALESCE(Ogr_Sinif, '')) COLLATE TR")));

    bilgi.yeniSinifSecenekleri = sinifKodlari(ogrenciDb());
    if (bilgi.yeniSinifSecenekleri.isEmpty())
        bilgi.yeniSinifSecenekleri = sinifKodlari(kaynak);

    // A source without this field keeps the default 0, so its leavers are judged by the workplace
    // exit date.
    if (kaynak.fieldExists(QStringLiteral("SABIT_BILGILER"), QStringLiteral("SB_SGK_ISLETME_OKUL")))
        bilgi.sgkIsletmeOkul = static_cast<int>(NullToZero(kaynak.scalar(
            QStringLiteral("SELECT SB_SGK_ISLETME_OKUL FROM SABIT_BILGILER WHERE SB_Okul_Kodu = ? LIMIT 1"),
            {okulNo.trimmed().toInt()})));
    return bilgi;
}

QString AyrilanlarBasligi(int sgkIsletmeOkul)
{
    // The student step picks its exit date field by the same nonzero test, so caption and filter
    // must change together.
    return sgkIsletmeOkul != 0 ? QStringLiteral("OKUL SGK ÇIKIŞ TARİHİ OLAN ÖĞRENCİLER AKTARILMASIN")
                               : QStringLiteral("İŞTEN AYRILIŞ TARİHİ OLAN ÖĞRENCİLER AKTARILMASIN");
}

}  // namespace nuvri::gecmisyil
