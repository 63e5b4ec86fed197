// A student's earlier workplaces.
#include "students/records/OncekiIsyerleri.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciAlanlari.h"
#include "students/records/OgrenciFoto.h"

namespace nuvri {

namespace {

QVariantList anahtar(const QString& tc, const OncekiIsyeri& s)
{
    return {tc.trimmed(), s.isletme.trimmed(), OncekiTarihSakla(s.giris.trimmed())};
}

const QString kAnahtarKosulu = QStringLiteral("TRIM(TC_KIMLIK_NO) = ? AND ") +
                               IsletmeAdiEsit(u"ISLETME_ADI") +
                               QStringLiteral(" AND ISE_GIRIS_TARIHI = ?");

}  // namespace

QString OncekiTarihGoster(const QString& t)
{
    if (t.size() != 8)
        return {};
    return t.mid(6, 2) + QLatin1Char('.') + t.mid(4, 2) + QLatin1Char('.') + t.left(4);
}

QString OncekiTarihSakla(const QString& t)
{
    return t.right(4) + t.mid(3, 2) + t.left(2);
}

QList<OncekiIsyeri> OncekiIsyerleriOku(const QString& tc)
{
    QList<OncekiIsyeri> satirlar;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, KOORDINATOR_OGRETMEN, "
                            "ISTEN_CIKIS FROM Ogrenci_OncekiIsyerleri WHERE TRIM(TC_KIMLIK_NO) = ? "
                            "ORDER BY ISE_GIRIS_TARIHI DESC"),
             {tc.trimmed()}))
        satirlar.append({NullTrim(s.value(0)), OncekiTarihGoster(NullTrim(s.value(1), kirpmadan).toString()),
                         OncekiTarihGoster(NullTrim(s.value(2), kirpmadan).toString()), NullTrim(s.value(3)),
                         NullToFalse(s.value(4))});
    return satirlar;
}

void EksikBilgiMesaji(bool silme)
{
    ui::messageBox(QStringLiteral("EKSİK BİLGİLER VAR...\n\nDÜZELTME YAPARAK TEKRAR ") +
                       (silme ? QStringLiteral("SİLEBİLİRSİNİZ...") : QStringLiteral("KAYDEDEBİLİRSİNİZ...")),
                   ui::Buttons::Ok, ui::Icon::None, QStringLiteral("UYARI"));
}

OncekiIsyeriSonucu OncekiIsyeriDenetle(const QString& numara, const QString& tc, const OncekiIsyeri& s, bool silme)
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return OncekiIsyeriSonucu::YetkiYok;
    const bool eksik = tc.trimmed().isEmpty() || s.isletme.trimmed().isEmpty() || s.giris.trimmed().size() < 10 ||
                       (!silme && (numara.trimmed().isEmpty() || s.cikis.trimmed().size() < 10));
    if (eksik) {
        EksikBilgiMesaji(silme);
        return OncekiIsyeriSonucu::Eksik;
    }
    // A row keeps real dates only: the insurance-day engine compares them as they stand.
    QStringList hatalar;
    if (!OgrenciTarihiGecerliMi(s.giris))
        hatalar << QStringLiteral("Giriş Tarihi: ") + s.giris.trimmed();
    if (!silme && !OgrenciTarihiGecerliMi(s.cikis))
        hatalar << QStringLiteral("Çıkış Tarihi: ") + s.cikis.trimmed();
    if (!hatalar.isEmpty()) {
        ui::messageBox(QStringLiteral("HATALI TARİH GİRİŞİ YAPTINIZ.\n\n") + hatalar.join(u'\n'), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
        return OncekiIsyeriSonucu::TarihHatali;
    }
    return OncekiIsyeriSonucu::Gecerli;
}

bool OncekiIsyeriYaz(db::Database& yilDb, const QString& numara, const QString& tc, const OncekiIsyeri& s)
{
    const QVariantList degerler{AnahtarNumara(numara.trimmed()),
                                tc.trimmed(),
                                s.isletme.trimmed(),
                                OncekiTarihSakla(s.giris.trimmed()),
                                OncekiTarihSakla(s.cikis.trimmed()),
                                s.istenCikis,
                                s.koordinator.trimmed()};
    const QVariant satirNo = yilDb.scalar(
        QStringLiteral("SELECT rowid FROM Ogrenci_OncekiIsyerleri WHERE ") + kAnahtarKosulu, anahtar(tc, s));
    if (NullMu(satirNo)) {
        yilDb.execute(QStringLiteral("INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, "
                                     "ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, ISTEN_CIKIS, "
                                     "KOORDINATOR_OGRETMEN) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      degerler);
        return true;
    }
    yilDb.execute(QStringLiteral("UPDATE Ogrenci_OncekiIsyerleri SET OGRENCI_NUMARASI = ?, TC_KIMLIK_NO = ?, "
                                 "ISLETME_ADI = ?, ISE_GIRIS_TARIHI = ?, ISTEN_CIKIS_TARIHI = ?, ISTEN_CIKIS = ?, "
                                 "KOORDINATOR_OGRETMEN = ? WHERE rowid = ?"),
                  QVariantList(degerler) << satirNo);
    return false;
}

OncekiIsyeriSonucu OncekiIsyeriKaydet(const QString& numara, const QString& tc, const OncekiIsyeri& s)
{
    const OncekiIsyeriSonucu denetim = OncekiIsyeriDenetle(numara, tc, s);
    if (denetim != OncekiIsyeriSonucu::Gecerli)
        return denetim;
    try {
        VeritabaniAcikTut();
        db::Database& yilDb = ogrenciDb();
        db::Transaction islem(yilDb);
        const bool eklendi = OncekiIsyeriYaz(yilDb, numara, tc, s);
        islem.commit();
        return eklendi ? OncekiIsyeriSonucu::Eklendi : OncekiIsyeriSonucu::Guncellendi;
    } catch (const db::Error& hata) {
        GenelHataMesaji(hata.primaryCode(), hata.message(), QStringLiteral("ONCEKI_ISLETME_KAYDET"), true);
        return OncekiIsyeriSonucu::Hata;
    }
}

OncekiIsyeriSonucu OncekiIsyeriSil(const QString& tc, const OncekiIsyeri& s)
{
    const OncekiIsyeriSonucu denetim = OncekiIsyeriDenetle(QString(), tc, s, true);
    if (denetim != OncekiIsyeriSonucu::Gecerli)
        return denetim;
    try {
        VeritabaniAcikTut();
        const int silinen = ogrenciDb().execute(
            QStringLiteral("DELETE FROM Ogrenci_OncekiIsyerleri WHERE ") + kAnahtarKosulu, anahtar(tc, s));
        return silinen > 0 ? OncekiIsyeriSonucu::Silindi : OncekiIsyeriSonucu::Bulunamadi;
    } catch (const db::Error& hata) {
        GenelHataMesaji(hata.primaryCode(), hata.message(), QStringLiteral("ONCEKI_ISLETME_SIL"), true);
        return OncekiIsyeriSonucu::Hata;
    }
}

OgrenciKayitSonucu OncekiIsyerineAktar(const OgrenciEkrani& ogrenci, const KayitDurumu& durum,
                                       const OncekiIsyeri& satir)
{
    KayitDurumu sorusuz = durum;
    sorusuz.eksikBilgiSorulmasin = true;
    const OgrenciKayitSonucu denetim = OgrenciKaydiDenetle(ogrenci, sorusuz);
    if (!denetim.kaydedildi())
        return denetim;
    // The summary of the latest previous workplace counts the row being added.
    OgrenciEkrani sonra = ogrenci;
    sonra.oncekiIsyerleri.append({satir.isletme, satir.giris, satir.cikis});
    const QString tc = ogrenci.kutu(QStringLiteral("wmernis_no"));
    try {
        ui::BusyCursor kum;
        VeritabaniAcikTut();
        db::Database& yilDb = ogrenciDb();
        db::Transaction islem(yilDb);
        OncekiIsyeriYaz(yilDb, ogrenci.numara, tc, satir);
        // Nothing of the move is stored when the student's own save is refused.
        const SatirBirlestirmeSonucu birlesme = OgrenciYaz(yilDb, sonra, sorusuz);
        if (!birlesme.yazilir())
            return {OgrenciKayitBirlesmesiniBildir(sonra, birlesme), QString()};
        islem.commit();
    } catch (const db::Error& hata) {
        GenelHataMesaji(hata.primaryCode(), hata.message(), QStringLiteral("Öğrenci Kayıt"), true);
        return {KayitSonucu::Hata, QString()};
    }
    KayitBasariliMesaji();
    FotografAdiniGuncelle(durum.yukluTcKimlikNo, tc);
    return {KayitSonucu::Kaydedildi, QString()};
}

}  // namespace nuvri
