// The tracked forms: scan, attendance mark, follow-up list.
#include "coordination/tracking/EvrakTakibi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/EvrakBarkodu.h"

#include <QDateTime>

namespace nuvri {

namespace {

constexpr int kKodUzunlugu = 10;

const char* const kEvrakAlanlari =
    "SELECT Barkod_Kodu, Belge_Turu, Belge_Adi, Ogretmen_Adi, Ogretmen_Soyadi, Isletme_Adi, Belge_Tarihi, "
    "Belge_Ayi, Belge_Durumu, Okula_Teslim_Tarihi FROM EvrakTakibi ";

QDate tarihDegeri(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

EvrakKaydi evrakOku(const QVariantList& s)
{
    EvrakKaydi e;
    e.barkod = NullTrim(s.at(0));
    e.belgeTuru = NullTrim(s.at(1));
    e.belgeAdi = NullTrim(s.at(2));
    e.ogretmenAdi = NullTrim(s.at(3));
    e.ogretmenSoyadi = NullTrim(s.at(4));
    e.isletme = NullTrim(s.at(5));
    e.belgeTarihi = tarihDegeri(s.at(6));
    e.belgeAyi = static_cast<int>(NullToZero(s.at(7)));
    e.belgeDurumu = static_cast<int>(NullToZero(s.at(8)));
    e.teslimTarihi = tarihDegeri(s.at(9));
    return e;
}

std::vector<EvrakKaydi> kodunEvraklari(db::Database& db, const QString& kod)
{
    std::vector<EvrakKaydi> liste;
    for (const QVariantList& s : db.rows(QString::fromLatin1(kEvrakAlanlari) +
                                             QStringLiteral("WHERE trim(Barkod_Kodu) = ? ORDER BY rowid"),
                                         {kod.trimmed()}))
        liste.push_back(evrakOku(s));
    return liste;
}

void durumYaz(db::Database& db, const QString& kod, bool geldi, const QDate& teslimTarihi)
{
    if (teslimTarihi.isValid())
        db.execute(QStringLiteral("UPDATE EvrakTakibi SET Belge_Durumu = ?, Okula_Teslim_Tarihi = ? "
                                  "WHERE trim(Barkod_Kodu) = ?"),
                   {geldi ? 1 : 0, teslimTarihi, kod.trimmed()});
    else
        db.execute(QStringLiteral("UPDATE EvrakTakibi SET Belge_Durumu = ? WHERE trim(Barkod_Kodu) = ?"),
                   {geldi ? 1 : 0, kod.trimmed()});
}

}  // namespace

QString EvrakKaydi::ogretmenMetni() const
{
    return ogretmenAdi + QStringLiteral(" ") + ogretmenSoyadi;
}

std::optional<EvrakKaydi> EvrakBul(db::Database& db, const QString& kod)
{
    const std::vector<EvrakKaydi> liste = kodunEvraklari(db, kod);
    if (liste.empty())
        return std::nullopt;
    return liste.front();
}

QString EvrakTarihMetni(const EvrakKaydi& evrak)
{
    if (evrak.belgeTuru == QStringLiteral("01"))
        return evrak.belgeTarihi.isValid() ? evrak.belgeTarihi.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    return AyAdi(evrak.belgeAyi);
}

int DevamGeldiIsaretle(db::Database& db, const QString& ogretmenMetni, const QString& isletme, int yil, int ay,
                       const QString& isaret)
{
    if (ogretmenMetni.trimmed().isEmpty())
        return 0;
    // The month is keyed as the attendance rows are written: the year and the month number as text.
    return db.execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = ? "
                                     "WHERE D_Yil = ? AND D_Ay_Kod = ? AND trim(D_OgrNo) IN "
                                     "(SELECT trim(Ogr_Numarasi) FROM OgrenciBilgisi "
                                     " WHERE trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ? "
                                     " AND trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ?)"),
                      {isaret, QString::number(yil), QString::number(ay), ogretmenMetni.trimmed(), isletme.trimmed()});
}

int EvrakAyinaDevamIsaretle(db::Database& db, const EvrakKaydi& evrak, const QString& isaret)
{
    if (evrak.belgeTuru != kDevamFormuTuru || !evrak.belgeTarihi.isValid() || evrak.belgeAyi < 1 ||
        evrak.belgeAyi > 12)
        return 0;
    return DevamGeldiIsaretle(db, evrak.ogretmenMetni(), evrak.isletme, evrak.belgeTarihi.year(), evrak.belgeAyi,
                              isaret);
}

BarkodOnayi BarkodOnayla(db::Database& db, const QString& metin, const QDate& teslimTarihi)
{
    BarkodOnayi sonuc;
    const QString kod = metin.trimmed();
    if (kod.size() != kKodUzunlugu)
        return sonuc;
    sonuc.arandi = true;
    const std::optional<EvrakKaydi> evrak = EvrakBul(db, kod);
    if (!evrak)
        return sonuc;
    db::Transaction islem(db);
    durumYaz(db, kod, true, teslimTarihi);
    EvrakAyinaDevamIsaretle(db, *evrak, QStringLiteral("E"));
    islem.commit();
    sonuc.evrak = EvrakBul(db, kod);
    return sonuc;
}

bool BaskaOkulunEvraki(const QString& kod, int okulNo)
{
    const std::optional<EvrakBarkodu> b = EvrakBarkodCoz(kod);
    return b && b->okulNo > 0 && b->okulNo != okulNo;
}

std::vector<EvrakKaydi> EvrakListesi(db::Database& db, const EvrakSuzgeci& suzgec)
{
    std::vector<EvrakKaydi> liste;
    QStringList turler;
    QVariantList p{suzgec.ad.trimmed(), suzgec.soyad.trimmed(), suzgec.baslangic, suzgec.bitis};
    for (int tur : suzgec.turler) {
        if (tur >= 1 && tur <= 7) {
            turler << QStringLiteral("?");
            p << QStringLiteral("%1").arg(tur, 2, 10, QLatin1Char('0'));
        }
    }
    if (turler.isEmpty() || !suzgec.baslangic.isValid() || !suzgec.bitis.isValid())
        return liste;
    QString sql = QString::fromLatin1(kEvrakAlanlari) +
                  QStringLiteral("WHERE trim(Ogretmen_Adi) COLLATE TR = ? AND trim(Ogretmen_Soyadi) COLLATE TR = ? "
                                 "AND substr(Belge_Tarihi, 1, 10) BETWEEN ? AND ? AND Belge_Turu IN (%1)")
                      .arg(turler.join(QStringLiteral(", ")));
    if (suzgec.durum) {
        sql += QStringLiteral(" AND coalesce(Belge_Durumu, 0) = ?");
        p << *suzgec.durum;
    }
    sql += QStringLiteral(" ORDER BY Belge_Turu DESC, Ogretmen_Adi, Ogretmen_Soyadi, Belge_Tarihi, Isletme_Adi");
    for (const QVariantList& s : db.rows(sql, p)) {
        EvrakKaydi e = evrakOku(s);
        if (!BaskaOkulunEvraki(e.barkod, suzgec.okulNo))
            liste.push_back(std::move(e));
    }
    return liste;
}

int EvrakDurumlariniKaydet(db::Database& db, const std::vector<EvrakDurumu>& satirlar)
{
    int kaydedilen = 0;
    db::Transaction islem(db);
    for (const EvrakDurumu& s : satirlar) {
        if (s.barkod.trimmed().isEmpty())
            continue;
        const std::vector<EvrakKaydi> evraklar = kodunEvraklari(db, s.barkod);
        if (evraklar.empty())
            continue;
        durumYaz(db, s.barkod, s.geldi, s.teslimTarihi);
        for (const EvrakKaydi& e : evraklar)
            EvrakAyinaDevamIsaretle(db, e, s.geldi ? QStringLiteral("E") : QStringLiteral("H"));
        kaydedilen += static_cast<int>(evraklar.size());
    }
    islem.commit();
    return kaydedilen;
}

int EvraklariSil(db::Database& db, const QStringList& kodlar)
{
    int silinen = 0;
    db::Transaction islem(db);
    for (const QString& kod : kodlar)
        if (!kod.trimmed().isEmpty())
            silinen += db.execute(QStringLiteral("DELETE FROM EvrakTakibi WHERE trim(Barkod_Kodu) = ?"),
                                  {kod.trimmed()});
    islem.commit();
    return silinen;
}

}  // namespace nuvri
