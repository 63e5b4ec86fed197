// Cancelling students' monthly insurance rows.
#include "insurance/monthtools/SgkHesapIptali.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/SGKSatirlari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

namespace {

// Null and blank values both come out as an empty string, so one isEmpty() test covers the two.
QString metin(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

// The trimmed text only decides whether a class is blank; the value returned is the stored one.
// Padding therefore survives in the list, and SinifOgrencileriniOku trims both sides when it
// matches.
QStringList SiniflariYukle()
{
    QStringList siniflar;
    const auto satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT DISTINCT Ogr_Sinif FROM OgrenciBilgisi ORDER BY Ogr_Sinif"));
    for (const QVariantList& r : satirlar)
        if (!metin(r[0]).isEmpty())
            siniflar.append(r[0].toString());
    return siniflar;
}

IptalListesi SinifOgrencileriniOku(const QStringList& siniflar)
{
    const OturumBilgisi& o = oturum();
    IptalListesi liste;
    liste.yil = o.gIslemYili;
    liste.ay = o.gIslemAyi;

    QString sorgu = QStringLiteral("SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif "
                                   "FROM OgrenciBilgisi");
    QVariantList parametreler;
    // Each class gets its own placeholder and bound value: two classes give "IN (?,?)" with two
    // parameters. For an empty list the condition is left out altogether, which selects every
    // student.
    if (!siniflar.isEmpty()) {
        QStringList yerler;
        for (const QString& s : siniflar) {
            yerler.append(QStringLiteral("?"));
            parametreler.append(s.trimmed());
        }
        sorgu += QStringLiteral(" WHERE trim(Ogr_Sinif) IN (") + yerler.join(u',') + u')';
    }
    sorgu += QStringLiteral(" ORDER BY Ogr_Sinif, Ogr_Numarasi");

    SigortaHesabi& h = sigortaHesabi();
    for (const QVariantList& r : ogrenciDb().rows(sorgu, parametreler)) {
        IptalOgrenciSatiri s;
        s.ogrNo = SayiOlarakNumaraSifirli(metin(r[0]));
        s.tcKimlikNo = metin(r[1]);
        s.adSoyad = metin(r[2]) + u' ' + metin(r[3]);
        s.sinif = r[4].isNull() ? QString() : r[4].toString();
        // SGKAyToplamlariniOku takes no arguments and returns its figures in the shared engine
        // object. The TC number must be set before the call and the results copied right after it,
        // since the next student overwrites them.
        h.gHesapTcKimlikNo = s.tcKimlikNo;
        SGKAyToplamlariniOku();
        s.sgkGunu = h.gSgkGunu;
        s.aylikUcret = h.gAylikUcret;
        liste.ogrenciler.push_back(s);
    }
    return liste;
}

QString SGKIptalSorusu()
{
    return QStringLiteral("Seçili Öğrencilerin SGK Hesabı İptal Edilecektir.\n\n"
                          "İşleme devam etmek istiyor musunuz?");
}

// The checks run from cheap to costly: write right, the user's answer, then the lock inside the
// transaction. Each early return hands back the untouched result, with yapildi false and 0 rows.
IptalSonucu SGKHesabiIptalEt(bool yazmaHakki, int yil, int ay, const QStringList& tcKimlikNolari)
{
    IptalSonucu sonuc;
    if (!YazmaHakkiKontrol(yazmaHakki))
        return sonuc;
    if (ui::messageBox(SGKIptalSorusu(), ui::Buttons::YesNo, ui::Icon::Question,
                       QStringLiteral("UYARI"), 2)
        != ui::Answer::Yes)
        return sonuc;

    ui::BusyCursor bekle;
    try {
        // Opened before the lock is looked at, so that the check and the deletions belong to the
        // same transaction.
        db::Transaction islem(ogrenciDb());
        // A month seen locked may be cancelled, as ever; one another clerk locked since the
        // month table was loaded is his, and is told first. It counts as seen locked afterwards.
        if (AyBaskasincaKilitlendi(ogrenciDb(), yil, static_cast<qint16>(ay))) {
            ui::messageBox(AyBaskasincaKilitlendiMesaji(yil, static_cast<qint16>(ay)) +
                               QStringLiteral("\nKilitli ayın kayıtlarını yine de iptal etmek istiyorsanız "
                                              "işlemi yeniden başlatınız."),
                           ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
            return sonuc;
        }
        // Adds up deleted rows, not students, so the sum can be larger than the number of TC
        // numbers given.
        int silinen = 0;
        for (const QString& tc : tcKimlikNolari)
            if (!tc.trimmed().isEmpty())
                silinen += SGKAySatirlariniSil(tc.trimmed(), yil, ay);
        islem.commit();
        // Filled in only after the commit has succeeded. If a deletion or the commit throws, the
        // caller still sees yapildi false and no rows, whatever silinen had reached.
        sonuc.yapildi = true;
        sonuc.silinenSatir = silinen;
    } catch (const db::Error& e) {
        // The message can say that no record was deleted because all the students share one
        // transaction, and this point is reached only when it was not committed.
        ui::messageBox(QStringLiteral("SGK hesabı iptal edilemedi: ") + e.message()
                           + QStringLiteral("\nHiçbir öğrencinin kaydı silinmedi."),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
    }
    return sonuc;
}

} // namespace nuvri
