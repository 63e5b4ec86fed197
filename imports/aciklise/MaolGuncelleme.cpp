/*
 * Builds the addresses of the open-high-school site from two host settings and stores one
 * student's page values in the year database. A raw setting goes through MaolSunucuAdi, which
 * yields a bare host or nothing, and the address makers pass that emptiness on, so a bad setting
 * ends as an empty address. MaolOgrenciYaz is separate from the addresses: it shapes the labels
 * with the helpers of MaolSayfaBilgileri and writes them in one transaction.
 */
#include "imports/aciklise/MaolGuncelleme.h"

#include "core/lib/ImzaliIndirme.h"
#include "imports/aciklise/MaolSayfaBilgileri.h"

#include <QUrl>
#include <QUrlQuery>

namespace nuvri::aciklise {

namespace {

constexpr int kEnCok = 50;

}  // namespace

QString MaolSunucuAdi(const QString& ayar)
{
    QString deger = ayar.trimmed();
    if (deger.startsWith(u"https://", Qt::CaseInsensitive))
        deger = deger.mid(8);
    while (deger.endsWith(u'/'))
        deger.chop(1);
    if (deger.isEmpty() || deger.contains(u"://"))
        return {};
    const QUrl url(QStringLiteral("https://") + deger, QUrl::StrictMode);
    // Anything beyond host and port is refused, because MaolAdresi appends its path directly to
    // this text.
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || !url.userInfo().isEmpty()
        || url.hasQuery() || url.hasFragment())
        return {};
    return deger;
}

QString MaolGirisSunucusu()
{
    return MaolSunucuAdi(UreticiAyari(MaolGirisSunucusuAyari()));
}

QString MaolSunucusu()
{
    return MaolSunucuAdi(UreticiAyari(MaolSunucusuAyari()));
}

QString MaolAdresi(const QString& sunucu, const QString& yol)
{
    return sunucu.isEmpty() ? QString() : QStringLiteral("https://") + sunucu + yol;
}

QString MaolBaslangicAdresi(const QString& girisSunucusu, const QString& maolSunucusu)
{
    if (girisSunucusu.isEmpty() || maolSunucusu.isEmpty())
        return {};
    QUrl url(MaolAdresi(girisSunucusu, QStringLiteral("/ssologinBIDB.aspx")));
    QUrlQuery sorgu;
    sorgu.addQueryItem(QStringLiteral("id"), QStringLiteral("3"));
    // Encoded before it is added, so the inner address travels as one parameter, its ':' and '/'
    // as %3A and %2F.
    sorgu.addQueryItem(QStringLiteral("url"),
                       QString::fromLatin1(QUrl::toPercentEncoding(MaolAdresi(maolSunucusu, QStringLiteral("/kurum_giris.aspx")))));
    url.setQuery(sorgu);
    return url.toString(QUrl::FullyEncoded);
}

bool MaolOgrenciYaz(db::Database& db, const QString& tcKimlikNo, const MaolAdresEtiketleri& adres,
                    const MaolKimlikEtiketleri& kimlik)
{
    db::Transaction islem(db);
    // The row is fixed by rowid here, so the update below touches one student even when two share
    // the number.
    const QVariant satir = db.scalar(
        QStringLiteral("SELECT rowid FROM OgrenciBilgisi WHERE Ogr_Mernis = ? ORDER BY rowid LIMIT 1"), {tcKimlikNo});
    if (satir.isNull())
        return false;

    const MaolAdres satirlar = MaolAdresBol(adres.adres);
    const QString semt = MaolKes(adres.semt, kEnCok);
    // Names and values are paired by position; a column added here needs its value at the same
    // place in degerler.
    QStringList sutunlar{QStringLiteral("Ogr_Adresi2"),   QStringLiteral("Ogr_Adresi1"),
                         QStringLiteral("Ogr_Semt"),      QStringLiteral("Ogr_PostaKodu"),
                         QStringLiteral("Ogr_ilce"),      QStringLiteral("Ogr_ili"),
                         QStringLiteral("Ogr_Telefon"),   QStringLiteral("Ogr_CepTel"),
                         QStringLiteral("Ogr_EPosta"),    QStringLiteral("Ogr_Nufus_Baba_Adi"),
                         QStringLiteral("Ogr_Nufus_Ana_Adi"), QStringLiteral("Ogr_Nufus_Dogum_Yeri")};
    QVariantList degerler{satirlar.birinci,
                          satirlar.ikinci,
                          semt,
                          adres.postaKodu.trimmed(),
                          adres.ilce.trimmed(),
                          adres.il.trimmed(),
                          adres.telefon.trimmed(),
                          adres.gsm.trimmed(),
                          MaolKes(adres.ePosta, kEnCok),
                          kimlik.babaAdi.trimmed(),
                          kimlik.anaAdi.trimmed(),
                          kimlik.dogumYeri.trimmed()};
    // Without a usable date neither column joins the statement, so the stored dates stay.
    if (const std::optional<QString> tarih = MaolDogumTarihi(kimlik.dogumTarihi)) {
        sutunlar << QStringLiteral("Ogr_Nufus_Dogum_Tarihi") << QStringLiteral("ogr_dogum_tarihi");
        degerler << *tarih << *tarih;
    }
    if (const std::optional<int> cinsiyet = MaolCinsiyet(kimlik.cinsiyet)) {
        sutunlar << QStringLiteral("Ogr_Nufus_Cinsiyeti");
        degerler << QString::number(*cinsiyet);
    }
    QStringList atamalar;
    for (const QString& s : sutunlar)
        atamalar << s + QStringLiteral(" = ?");
    // The rowid goes last because its placeholder follows all the assignments.
    degerler << satir;
    db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET %1 WHERE rowid = ?").arg(atamalar.join(QStringLiteral(", "))),
               degerler);

    // Uses the cut name, the same text the student row holds, so the two match.
    if (!semt.isEmpty()
        && db.scalar(QStringLiteral("SELECT COUNT(*) FROM Semtler WHERE Semt_Adi = ?"), {semt}).toInt() == 0)
        db.execute(QStringLiteral("INSERT INTO Semtler (Semt_Adi) VALUES (?)"), {semt});
    islem.commit();
    return true;
}

}  // namespace nuvri::aciklise
