// The one writer of student rows.
#include "students/records/OgrenciYazici.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "students/records/OgrenciFoto.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

namespace nuvri {

namespace {

const QString kNumaraSutunu = QStringLiteral("Ogr_Numarasi");

// The first row (by rowid) the condition finds.
std::optional<qint64> ilkSatir(db::Database& yil, const QString& kosul, const QVariantList& parametreler)
{
    const QVariant no = yil.scalar(QStringLiteral("SELECT min(rowid) FROM OgrenciBilgisi WHERE ") + kosul, parametreler);
    if (!no.isValid() || no.isNull())
        return std::nullopt;
    return no.toLongLong();
}

// The number as the program stores it, or trimmed as an older import may have left it; both
// forms are looked up through the number's index.
const QString kNumaraKosulu = QStringLiteral("Ogr_Numarasi IN (?, ?)");

}  // namespace

OgrenciYazici::OgrenciYazici(db::Database& yil, OgrenciYazimAyari ayar) : m_yil(yil), m_ayar(std::move(ayar))
{
    // Only the columns the table has are written: a year of an older layout lacks some.
    if (const std::optional<db::TableDef> tablo = yil.table(QStringLiteral("OgrenciBilgisi")))
        for (const db::FieldDef& f : tablo->fields)
            m_sutunlar.insert(f.name.toLower());
}

QString OgrenciYazici::anahtar(const QString& numara) const
{
    const QString t = numara.trimmed();
    return AnahtarNumara(m_ayar.numara == NumaraBicimi::Sayi ? SayiOlarakNumara(t) : t);
}

std::optional<qint64> OgrenciYazici::kayitliSatir(const YazilacakOgrenci& o)
{
    return bul(o, anahtar(o.numara));
}

std::optional<qint64> OgrenciYazici::bul(const YazilacakOgrenci& o, const QString& anahtar)
{
    const QVariantList numara{anahtar, anahtar.trimmed()};
    switch (m_ayar.bulma) {
    case OgrenciBulma::NumaraVeAdlar:
        return ilkSatir(m_yil,
                        kNumaraKosulu + QStringLiteral(" AND trim(Ogr_Adi) = ? COLLATE TR "
                                                       "AND trim(Ogr_Soyadi) = ? COLLATE TR"),
                        numara + QVariantList{o.adi.trimmed(), o.soyadi.trimmed()});
    case OgrenciBulma::Numara:
        return ilkSatir(m_yil, kNumaraKosulu, numara);
    case OgrenciBulma::KimlikNo:
        return ilkSatir(m_yil, QStringLiteral("Ogr_Mernis = ?"), {o.tcKimlikNo.trimmed()});
    }
    return std::nullopt;
}

qint64 OgrenciYazici::satiriYaz(std::optional<qint64> satir, const QString& anahtar, const YazilacakOgrenci& o)
{
    QStringList adlar;
    QVariantList degerler;
    QHash<QString, qsizetype> sira;  // lower-case name → position in adlar
    const auto ekle = [&](const QString& ad, const QVariant& deger) {
        const QString kucuk = ad.toLower();
        if (!m_sutunlar.isEmpty() && !m_sutunlar.contains(kucuk))
            return;
        if (const auto it = sira.constFind(kucuk); it != sira.cend()) {
            degerler[*it] = deger;
            return;
        }
        sira.insert(kucuk, adlar.size());
        adlar << ad;
        degerler << deger;
    };
    ekle(kNumaraSutunu, anahtar);
    for (const auto& [ad, deger] : o.sutunlar)
        if (ad.compare(kNumaraSutunu, Qt::CaseInsensitive) != 0)
            ekle(ad, deger);
    if (satir) {
        QStringList atamalar;
        for (const QString& ad : adlar)
            atamalar << ad + QStringLiteral(" = ?");
        m_yil.execute(QStringLiteral("UPDATE OgrenciBilgisi SET ") + atamalar.join(QStringLiteral(", ")) +
                          QStringLiteral(" WHERE rowid = ?"),
                      degerler + QVariantList{*satir});
        return *satir;
    }
    for (const auto& [ad, deger] : o.yeniyse)
        if (ad.compare(kNumaraSutunu, Qt::CaseInsensitive) != 0)
            ekle(ad, deger);
    m_yil.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (") + adlar.join(QStringLiteral(", ")) +
                      QStringLiteral(") VALUES (") + QStringList(adlar.size(), QStringLiteral("?")).join(u',') +
                      QLatin1Char(')'),
                  degerler);
    return m_yil.lastInsertId();
}

void OgrenciYazici::sinifYoksaEkle(const EksikSinif& sinif)
{
    const QString kod = sinif.kod.trimmed();
    if (kod.isEmpty() ||
        m_yil.scalar(QStringLiteral("SELECT count(*) FROM Siniflar WHERE Sinif_Kodu = ?"), {kod}).toInt() > 0)
        return;
    if (sinif.sigortaKolu)
        m_yil.execute(
            QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye, Sinif_Sigorta_Kolu) VALUES (?, ?, ?)"),
            {kod, sinif.seviye, *sinif.sigortaKolu});
    else
        m_yil.execute(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES (?, ?)"),
                      {kod, sinif.seviye});
}

void OgrenciYazici::fotografiSec(const YazilacakOgrenci& o, OgrenciYazimSonucu& sonuc) const
{
    if (o.fotograflar.empty())
        return;
    // The photo is named after the identity number: only 11 digits ever reach a path, as with
    // every student photo.
    const QString tc = o.tcKimlikNo.trimmed();
    if (!TcKimlikNoBicimindeMi(tc)) {
        sonuc.fotografDurumu = FotografDurumu::AdGecersiz;
        return;
    }
    for (const FotografAdayi& aday : o.fotograflar) {
        if (aday.kaynak.isEmpty() || !QFileInfo(aday.kaynak).isFile())
            continue;
        sonuc.fotografDurumu = FotografDurumu::Hazir;
        sonuc.fotograf = {aday.kaynak, DosyaYoluHarfDuyarsiz(m_ayar.fotografKlasoru, tc + aday.uzanti)};
        return;
    }
}

OgrenciYazimSonucu OgrenciYazici::yaz(const YazilacakOgrenci& o)
{
    OgrenciYazimSonucu sonuc;
    const QString anahtarNo = anahtar(o.numara);
    db::Transaction islem(m_yil);
    std::optional<qint64> satir = bul(o, anahtarNo);
    if (satir && m_ayar.kayitli == KayitliOgrenci::Reddedilir) {
        sonuc.durum = OgrenciYazimDurumu::KayitliReddedildi;
        sonuc.satir = *satir;
        return sonuc;
    }
    if (!satir && m_ayar.bulma != OgrenciBulma::Numara && m_ayar.doluNumara == DoluNumara::Reddedilir) {
        if (const std::optional<qint64> baskasi = ilkSatir(m_yil, kNumaraKosulu, {anahtarNo, anahtarNo.trimmed()})) {
            sonuc.durum = OgrenciYazimDurumu::NumaraDolu;
            sonuc.satir = *baskasi;
            return sonuc;
        }
    }
    sonuc.durum = satir ? OgrenciYazimDurumu::Guncellendi : OgrenciYazimDurumu::Eklendi;
    sonuc.satir = satiriYaz(satir, anahtarNo, o);
    if (o.sinif)
        sinifYoksaEkle(*o.sinif);
    islem.commit();
    fotografiSec(o, sonuc);
    return sonuc;
}

bool FotografiKopyala(const FotografKopyasi& kopya, int& kopyalanan)
{
    if (QFileInfo::exists(kopya.hedef))
        return true;
    if (!DosyaKopyalaYerineKoy(kopya.kaynak, kopya.hedef, false))
        return false;
    ++kopyalanan;
    return true;
}

int YeniSinifSigortaKolu(const QString& seviye, bool yazStaji)
{
    return seviye.trimmed() == QLatin1String("L4") ? 7 : (yazStaji ? 19 : 37);
}

}  // namespace nuvri
