#include "core/startup/KurumSecimi.h"

#include "core/schema/IlIlceVerisi.h"
#include "core/schema/JetDonusumu.h"
#include "core/schema/Templates.h"
#include "core/schema/VeriOnarimlari.h"
#include "core/schema/YilGuncelle.h"
#include "core/settings/Aramalar.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/CalismaTakvimi.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/GeriYuklemeGunlugu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/db/FileUse.h"
#include "platform/ui/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace nuvri {

namespace {

constexpr int kIlkYil = 1990;
// The list always reaches this year, whatever the machine's date says.
constexpr int kEnAzSonYil = 2026;

KurumSecimiSonucu hata(const QString& mesaj)
{
    return {KurumSecimiSonucu::Durum::Hata, mesaj};
}

// Keeps Okullar's row of the school and year: typing over a name renames the school for
// that year only. Rows that hold the name and the year exactly as they would be written (as text,
// byte for byte) are left unwritten: the same values written again change nothing but journal and
// sync the shared file at every selection.
void okulSatiriniYaz(db::Database& kurum, const QString& okulNo, const QString& okulAdi,
                     const QString& dersYili)
{
    const auto satirlar = kurum.rows(
        QStringLiteral("SELECT typeof(OkulAdi) = 'text' AND OkulAdi = ?1 COLLATE BINARY AND "
                       "typeof(OkulDersYili) = 'text' AND OkulDersYili = ?2 COLLATE BINARY "
                       "FROM Okullar WHERE trim(OkulNo) = ?3 AND trim(OkulDersYili) = ?2"),
        {okulAdi, dersYili, okulNo});
    if (!satirlar.empty() &&
        std::all_of(satirlar.begin(), satirlar.end(), [](const QVariantList& r) { return r.value(0).toBool(); }))
        return;
    db::Transaction islem(kurum);
    const int guncellenen = kurum.execute(
        QStringLiteral("UPDATE Okullar SET OkulAdi = ?, OkulDersYili = ? "
                       "WHERE trim(OkulNo) = ? AND trim(OkulDersYili) = ?"),
        {okulAdi, dersYili, okulNo, dersYili});
    if (guncellenen == 0) {
        kurum.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                      {okulNo, okulAdi, dersYili});
    }
    islem.commit();
}

// Removed only while no other copy has the file open or holds it alone: a new year that another
// computer is making right now is its own.
void dosyayiKaldir(const QString& yol)
{
    try {
        const db::ExclusiveUse tekBasina(yol);
        QFile::remove(yol);
        QFile::remove(yol + QStringLiteral("-journal"));
    } catch (const db::Error&) {
    }
}

// Where a new year database is built before it takes its name: beside it (so the move is one
// rename in one folder), under a hidden name that no selection opens.
QString geciciYilVeritabaniYolu(const QString& yol)
{
    const QFileInfo fi(yol);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".yeni");
}

// A new year database, built complete under a temporary name: the empty layout, its upgrade,
// the wage table from September and the calendar of the working month's school year. Only
// then is it renamed into place, so a program cut off at any moment leaves either no year
// database or a complete one. When any of it fails the temporary file is removed.
std::optional<QString> yilVeritabaniOlustur(const QString& yol)
{
    const QString gecici = geciciYilVeritabaniYolu(yol);
    // Held alone from start to end: a second computer choosing the same new year meanwhile
    // neither removes nor builds the file.
    std::optional<db::ExclusiveUse> tekBasina;
    try {
        tekBasina.emplace(gecici);
    } catch (const db::Error&) {
        return QStringLiteral("Okulun bu yıla ait veri tabanı şu anda başka bir bilgisayarda hazırlanıyor (%1). "
                              "Lütfen biraz sonra yeniden deneyiniz.")
            .arg(QDir::toNativeSeparators(yol));
    }
    if (QFileInfo::exists(yol))
        return std::nullopt;  // made by another computer while this one waited
    dosyayiKaldir(gecici);
    try {
        {
            db::Database vt = db::Database::open(gecici, db::OpenMode::Create);
            schema::YilVeritabaniniDoldur(vt);
            vt.close();
        }
        {
            const GeciciYilVeritabani yer(gecici);
            const schema::YilGuncellemeSonucu guncelleme = schema::YilVeritabaniGuncelle();
            if (!guncelleme.tamam())
                throw db::Error(db::ErrorKind::Other, guncelleme.hatalar.join(QLatin1Char('\n')));
            VeritabaniAc();
            AsgariUcretTablosuOlustur(9);
            AsgariUcretTutarlariYaz();
            AsgariUcretDevletKatkisiYaz();
            SabitBilgileriYukle();
            TakvimKontrol();
            VeritabaniKapat();
        }
        // A rename never replaces a file: a year database that appeared meanwhile stays.
        if (!QFile::rename(gecici, yol))
            throw db::Error(db::ErrorKind::ReadOnly,
                            QStringLiteral("Hazırlanan veri tabanı yerine taşınamadı (%1).")
                                .arg(QDir::toNativeSeparators(gecici)));
        return std::nullopt;
    } catch (const db::Error& e) {
        VeritabaniKapat();
        dosyayiKaldir(gecici);
        return QStringLiteral("Okulun yeni veri tabanı oluşturulamadı (%1).\n%2")
            .arg(QDir::toNativeSeparators(yol), e.message());
    }
}

// Whether the engine recognises the file; the error when it does not open. The file opens as
// the context's year database, which the upgrade that follows goes on with.
std::optional<db::Error> acilamazsa(const QString& yol)
{
    VeritabaniKapat();
    try {
        db::Database vt = db::Database::open(yol);
        vt.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        acikVeritabanlari().gOgrenciDb.emplace(std::move(vt));
        return std::nullopt;
    } catch (const db::Error& e) {
        return e;
    }
}

}  // namespace

QStringList DersYillari(const QDate& bugun)
{
    // The next school year can be prepared before it begins.
    const int sonYil = std::max(kEnAzSonYil, VarsayilanDersYili(bugun).left(4).toInt() + 1);
    QStringList yillar;
    for (int y = kIlkYil; y <= sonYil; ++y)
        yillar << QStringLiteral("%1-%2").arg(y).arg(y + 1);
    return yillar;
}

QString VarsayilanDersYili(const QDate& bugun)
{
    const int ilk = bugun.month() >= 9 ? bugun.year() : bugun.year() - 1;
    return QStringLiteral("%1-%2").arg(ilk).arg(ilk + 1);
}

bool DersYiliGecerliMi(const QString& dersYili)
{
    static const QRegularExpression bicim(QStringLiteral("^(\\d{4})-(\\d{4})$"));
    const auto m = bicim.match(dersYili);
    return m.hasMatch() && m.captured(2).toInt() == m.captured(1).toInt() + 1;
}

QString AktifDersYiliDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("AKTIF_DERS_YILI.INI"));
}

std::optional<QString> AktifDersYiliOku()
{
    const QString yol = AktifDersYiliDosyasi();
    if (!QFileInfo::exists(yol)) {
        const QString varsayilan = VarsayilanDersYili();
        if (!AktifDersYiliYaz(varsayilan))
            return varsayilan;
    }
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString ilkSatir = QString::fromUtf8(dosya.readLine()).trimmed();
    if (ilkSatir.isEmpty())
        return std::nullopt;
    oturum().gDersYili = ilkSatir;
    return ilkSatir;
}

bool AktifDersYiliYaz(const QString& dersYili)
{
    oturum().gDersYili = dersYili.trimmed();
    const QString yol = AktifDersYiliDosyasi();
    const QByteArray icerik = dersYili.trimmed().toUtf8() + "\r\n";
    // A file that holds the year already, and could be written, is left as it is: writing it
    // again at every selection syncs it to the disk for nothing.
    const QFileInfo bilgi(yol);
    if (bilgi.isFile() && bilgi.isWritable() && QFileInfo(bilgi.absolutePath()).isWritable()) {
        QFile mevcut(yol);
        if (mevcut.open(QIODevice::ReadOnly) && mevcut.size() == icerik.size() && mevcut.readAll() == icerik)
            return true;
    }
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    dosya.write(icerik);
    return dosya.commit();
}

QMap<int, QString> OkulListesi(db::Database& kurum, const QString& dersYili)
{
    QMap<int, QString> okullar;
    const auto satirlar = kurum.rows(
        QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar WHERE trim(OkulDersYili) = ? "
                       "ORDER BY OkulNo"),
        {dersYili.trimmed()});
    for (const auto& satir : satirlar) {
        bool sayi = false;
        const int no = satir.value(0).toString().trimmed().toInt(&sayi);
        if (sayi && no > 0)
            okullar.insert(no, satir.value(1).toString().trimmed());
    }
    return okullar;
}

QString SilinenOkullarKlasoru()
{
    return VeriKlasoru() + QStringLiteral("/SilinenOkullar");
}

OkulSilmeSonucu OkulSil(db::Database& kurum, int okulNo, const QString& dersYili)
{
    OkulSilmeSonucu sonuc;
    const QString okul = QString::number(okulNo);
    const QString yol = YilVeritabaniYolu(okul, dersYili);

    // Moved only while no other copy has it open: one that has would go on writing into the
    // moved file.
    std::optional<db::ExclusiveUse> tekBasina;
    try {
        tekBasina.emplace(yol);
    } catch (const db::Error&) {
        sonuc.hata = QStringLiteral("Okulun veri tabanı başka bir bilgisayarda ya da programda açık (%1). "
                                    "Hiçbir şey silinmedi.")
                         .arg(QDir::toNativeSeparators(yol));
        return sonuc;
    }
    if (QFileInfo::exists(yol)) {
        const QString klasor = SilinenOkullarKlasoru();
        if (!QDir().mkpath(klasor)) {
            sonuc.hata = QStringLiteral("Yedek klasörü oluşturulamadı: %1").arg(QDir::toNativeSeparators(klasor));
            return sonuc;
        }
        const QFileInfo bilgi(yol);
        const QString damga = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString hedef;
        for (int n = 0; hedef.isEmpty() || QFileInfo::exists(hedef); ++n) {
            hedef = QStringLiteral("%1/%2_%3%4.%5")
                        .arg(klasor, bilgi.completeBaseName(), damga,
                             n == 0 ? QString() : QStringLiteral("_%1").arg(n), bilgi.suffix());
        }
        if (!QFile::rename(yol, hedef)) {
            sonuc.hata = QStringLiteral("Okulun veri tabanı yedek klasörüne taşınamadı (%1). "
                                        "Dosya kullanımda olabilir. Hiçbir şey silinmedi.")
                             .arg(QDir::toNativeSeparators(yol));
            return sonuc;
        }
        sonuc.yedekDosyasi = hedef;
    }

    try {
        db::Transaction islem(kurum);
        kurum.execute(QStringLiteral("DELETE FROM Okullar WHERE trim(OkulNo) = ? AND trim(OkulDersYili) = ?"),
                      {okul, dersYili.trimmed()});
        islem.commit();
    } catch (const db::Error& e) {
        sonuc.hata = QStringLiteral("Okul listeden silinemedi.\n%1\n").arg(e.message());
        if (sonuc.yedekDosyasi.isEmpty() || QFile::rename(sonuc.yedekDosyasi, yol)) {
            sonuc.yedekDosyasi.clear();
            sonuc.hata += QStringLiteral("Hiçbir şey silinmedi.");
        } else {
            sonuc.hata += QStringLiteral("Okulun veri tabanı yerine geri taşınamadı; silinmedi, şu dosyada "
                                         "duruyor:\n%1\nOkul listede kaldı. Programa bu okulla girmeden önce "
                                         "dosyayı şu adla geri taşıyınız:\n%2")
                              .arg(QDir::toNativeSeparators(sonuc.yedekDosyasi), QDir::toNativeSeparators(yol));
        }
        return sonuc;
    }
    sonuc.tamam = true;
    return sonuc;
}

QString OkulSilindiMesaji(const OkulSilmeSonucu& sonuc)
{
    if (!sonuc.tamam || sonuc.yedekDosyasi.isEmpty())
        return {};
    const QFileInfo yedek(sonuc.yedekDosyasi);
    return QStringLiteral("Okulun bu yıla ait veri tabanı silinmedi, şu klasöre taşındı:\n%1\n\nDosyanın adı: %2")
        .arg(QDir::toNativeSeparators(yedek.absolutePath()), yedek.fileName());
}

QString VeritabaniFormatHatasiMesaji()
{
    return QStringLiteral("Veri Tabanı Format Hatası. Lütffen 'Özel Servis Programları' ndan "
                          "'Dosya Bakım İşlemleri' ni seçiniz. Probleminiz çözülmezse en son "
                          "yedeklerinizi geri alınız.");
}

KurumSecimiSonucu KurumSecimiTamamla(const QString& dersYili, int okulNo, const QString& okulAdi,
                                     const QStringList& okulNolari, const QDate& bugun)
{
    OturumBilgisi& o = oturum();
    if (!AktifDersYiliYaz(dersYili))
        return hata(QStringLiteral("Ders yılı dosyası yazılamadı: %1")
                        .arg(QDir::toNativeSeparators(AktifDersYiliDosyasi())));
    o.gOkulNo = QString::number(okulNo);
    o.gOkulAdi = okulAdi.trimmed();

    try {
        okulSatiriniYaz(kurumDb(), o.gOkulNo, o.gOkulAdi, o.gDersYili);
    } catch (const db::Error& e) {
        return hata(QStringLiteral("Okul, okul listesine yazılamadı.\n%1").arg(e.message()));
    }

    const QDate gecenAy = bugun.addMonths(-1);
    o.gIslemYili = gecenAy.year();
    o.gIslemAyi = gecenAy.month();

    QDir().mkpath(o.gProgramYolu + QStringLiteral("/Data"));
    const QString yol = YilVeritabaniYolu();
    // What a creation cut off before its end left behind is never a year database.
    dosyayiKaldir(geciciYilVeritabaniYolu(yol));
    // An earlier installation's Jet files of the school's year are converted before anything
    // reads them; one the reader refuses keeps the year closed.
    if (const auto mesaj = schema::OkulYiliJetDosyalariniDonustur(o.gOkulNo, o.gDersYili))
        return hata(*mesaj);
    if (!QFileInfo::exists(yol)) {
        if (const auto tutan = GeriYuklemeninBekledigiDosya(o.gProgramYolu, yol))
            return hata(*tutan);
        if (const auto mesaj = yilVeritabaniOlustur(yol))
            return hata(*mesaj);
    } else if (const auto e = acilamazsa(yol)) {
        VeritabaniKapat();
        if (e->kind() == db::ErrorKind::FormatCorrupt)
            return {KurumSecimiSonucu::Durum::FormatHatasi, VeritabaniFormatHatasiMesaji()};
        return hata(QStringLiteral("Okulun veri tabanı açılamadı (%1).\n%2")
                        .arg(QDir::toNativeSeparators(yol), e->message()));
    }

    QStringList okullar = okulNolari;
    if (!okullar.contains(o.gOkulNo))
        okullar << o.gOkulNo;
    // The run ends with the chosen school's databases and tables open (VeritabaniAc).
    schema::YilGuncellemeSonucu guncelleme = schema::TumOkullariGuncelle(okullar);
    if (!guncelleme.tamam()) {
        // The run covers every school of the year; only the chosen school's database has to
        // be current to go on. Its steps test first, so a second pass redoes only what failed.
        guncelleme = schema::YilVeritabaniGuncelle();
        if (!guncelleme.tamam()) {
            VeritabaniKapat();
            return hata(QStringLiteral("Seçilen okulun veri tabanı güncellenemediği için programa "
                                       "girilemiyor.\n%1")
                            .arg(guncelleme.hatalar.join(QLatin1Char('\n'))));
        }
        VeritabaniAc();
    }
    if (!acikVeritabanlari().gOgrenciDb || !acikVeritabanlari().gKurumDb) {
        VeritabaniKapat();
        return hata(QStringLiteral("Okulun veri tabanı açılamadı: %1").arg(QDir::toNativeSeparators(yol)));
    }
    try {
        SabitBilgileriYukle();
        TakvimKontrol();
    } catch (const db::Error& e) {
        VeritabaniKapat();
        return hata(QStringLiteral("Okulun ayarları ve çalışma takvimi okunamadı.\n%1").arg(e.message()));
    }
    return {KurumSecimiSonucu::Durum::Tamam, {}};
}

void IlIlceGuncellemeDosyasiHazirla()
{
    const QString yol = DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, schema::IlIlceGuncellemeDosyasiAdi());
    if (!QFileInfo::exists(yol))
        schema::IlIlceGuncellemeDosyasiOlustur(yol);
}

QStringList SecimSonrasiIslemler()
{
    QStringList hatalar;
    const std::pair<QString, void (*)()> adimlar[] = {
        {QStringLiteral("İl ve ilçe listelerinin güncellenmesi"),
         [] {
             IlIlceGuncellemeDosyasiHazirla();
             IlIlceGuncelle();
         }},
        {QStringLiteral("Öğrencilerin bakmakla yükümlülük alanının düzeltilmesi"),
         &schema::check_ktr_alani_kontrol_et},
        {QStringLiteral("Ad, soyad ve işletme adlarının temizlenmesi"), &schema::Temizle_Koord_Ad_Soyad},
    };
    for (const auto& [ad, adim] : adimlar) {
        try {
            adim();
        } catch (const db::Error& e) {
            hatalar << QStringLiteral("%1 yapılamadı: %2").arg(ad, e.message());
        }
    }
    return hatalar;
}

}  // namespace nuvri
