// The student checks, corrections and deletions of the declaration desk.
#include "insurance/declaration/BeyannameKontrolleri.h"

#include "core/lib/TextHelpers.h"
#include "core/schema/OgrenciSilmeDegistirme.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/SigortaKoluSiniflari.h"
#include "insurance/declaration/BeyannameHesabi.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QMap>

namespace nuvri {

namespace {

enum Kontrol { Isletme, Sinif, SigortaYok, SurekliDevamsiz, TcKimlik, CikisVar, CikisYok, GirisYok };

// The date field a date check reads and writes in the school now switched to.
QString tarihAlani(int tur, bool katkiPayiIcin)
{
    const bool okulTarihleri = kurumAyarlari().gSgkIsletmeOkul != 0 && !katkiPayiIcin;
    if (tur == GirisYok)
        return okulTarihleri ? QStringLiteral("Ogr_OKUL_SGK_BASLAMA_TARIHI") : QStringLiteral("ogr_calistigi_ise_giris_tarihi");
    return okulTarihleri ? QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI") : QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi");
}

// A stored "ddmmyyyy" that is a date.
bool gecerliTarih(const QString& metin)
{
    if (metin.size() != 8)
        return false;
    return QDate::fromString(metin.mid(0, 2) + u'.' + metin.mid(2, 2) + u'.' + metin.mid(4, 4),
                             QStringLiteral("dd.MM.yyyy"))
        .isValid();
}

QString noktali(const QString& metin)
{
    return metin.mid(0, 2) + u'.' + metin.mid(2, 2) + u'.' + metin.mid(4, 4);
}

const QString kOgrenciKosulu =
    QStringLiteral("trim(Ogr_Numarasi) COLLATE TR = ? AND trim(Ogr_Adi) COLLATE TR = ? AND trim(Ogr_Soyadi) COLLATE TR = ?");

QString satirAdi(const BeyannameKontrolSatiri& s)
{
    return QStringLiteral("%1 numaralı %2 %3").arg(s.ogrNo, s.adi, s.soyadi).simplified();
}

// The marked rows grouped by school, in the order their schools first appear.
QList<QPair<QString, QList<int>>> okullaraGore(const QList<BeyannameKontrolSatiri>& satirlar)
{
    QList<QPair<QString, QList<int>>> gruplar;
    for (int i = 0; i < satirlar.size(); ++i) {
        if (!satirlar.at(i).isaretli)
            continue;
        const QString no = OkulNumarasi(satirlar.at(i).okulNo);
        auto grup = std::find_if(gruplar.begin(), gruplar.end(), [&no](const auto& g) { return g.first == no; });
        if (grup == gruplar.end())
            gruplar.append({no, {i}});
        else
            grup->second.append(i);
    }
    return gruplar;
}

// The column a save writes and the value it stores; nothing when the record stays as it is.
std::optional<QPair<QString, QVariant>> yazilacakDeger(int tur, const QString& deger, bool katkiPayiIcin)
{
    const QString v = deger.trimmed();
    switch (tur) {
    case Isletme:
        return QPair<QString, QVariant>{QStringLiteral("Ogr_calistigi_isyerinin_adi"), v};
    case Sinif:
        return QPair<QString, QVariant>{QStringLiteral("Ogr_Sinif"), v};
    case SigortaYok:
        return QPair<QString, QVariant>{QStringLiteral("Ogr_SigortaYatmayacak"), v.left(1)};
    case SurekliDevamsiz:
        return QPair<QString, QVariant>{QStringLiteral("Ogr_SurekliDevamsiz"),
                                        v.startsWith(u'E', Qt::CaseInsensitive) ? 1 : 0};
    case TcKimlik:
        if (v.size() != 11)
            return std::nullopt;
        return QPair<QString, QVariant>{QStringLiteral("Ogr_Mernis"), v};
    default:
        if (const std::optional<QString> t = KontrolTarihiMetni(v))
            return QPair<QString, QVariant>{tarihAlani(tur, katkiPayiIcin), *t};
        return std::nullopt;
    }
}

// Visits the schools of the marked rows through one OkulGecisi and hands each school with the
// write right its rows; a school without it is named in the result.
template <typename Is>
void okullardaIsle(const QList<BeyannameKontrolSatiri>& satirlar, KontrolIslemSonucu& sonuc, Is&& is)
{
    OkulGecisi gecis;
    const QString kendiOkulu = gecis.kayitliOkulNo();
    for (const auto& [okulNo, satirNolari] : okullaraGore(satirlar)) {
        if (!gecis.OkulaGec(okulNo))
            continue;
        if (!BeyannameYazmaHakki(okulNo, kendiOkulu)) {
            sonuc.atlananOkullar << YetkisizOkulMesaji();
            continue;
        }
        is(okulNo, satirNolari);
    }
}

} // namespace

const QStringList& KontrolSecenekleri()
{
    static const QStringList secenekler{
        QStringLiteral("İŞLETMESİ OLMAYAN ÖĞRENCİLER"),
        QStringLiteral("SINIFI OLMAYAN ÖĞRENCİLER"),
        QStringLiteral("SİGORTASI YATMAYAN ÖĞRENCİLER"),
        QStringLiteral("SÜREKLİ DEVAMSIZ OLAN ÖĞRENCİLER"),
        QStringLiteral("T.C.KİMLİK NOSU OLMAYAN ÖĞRENCİLER"),
        QStringLiteral("İŞTEN ÇIKIŞ TARİHİ OLAN ÖĞRENCİLER"),
        QStringLiteral("İŞTEN ÇIKIŞ TARİHİ OLMAYAN ÖĞRENCİLER"),
        QStringLiteral("İŞE GİRİŞ TARİHİ OLMAYAN ÖĞRENCİLER"),
    };
    return secenekler;
}

KontrolDegerTuru KontrolDegeri(int kontrolTuru)
{
    if (kontrolTuru == TcKimlik)
        return KontrolDegerTuru::Metin;
    if (kontrolTuru >= CikisVar)
        return KontrolDegerTuru::Tarih;
    return KontrolDegerTuru::Secim;
}

QStringList KontrolSecimleri(int kontrolTuru)
{
    QStringList liste;
    if (kontrolTuru == SigortaYok || kontrolTuru == SurekliDevamsiz)
        return {QStringLiteral("Evet"), QStringLiteral("Hayır")};
    const QString sorgu = kontrolTuru == Isletme ? QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi ORDER BY K_Adi")
                          : kontrolTuru == Sinif ? QStringLiteral("SELECT Sinif_Kodu FROM Siniflar ORDER BY Sinif_Kodu")
                                                 : QString();
    if (sorgu.isEmpty())
        return liste;
    for (const QVariantList& s : ogrenciDb().rows(sorgu))
        liste << NullTrim(s.at(0));
    return liste;
}

namespace kontrol::kolon {
const QStringList& Basliklar()
{
    static const QStringList basliklar{QStringLiteral("."),
                                       QStringLiteral("Kurum Kodu"),
                                       QStringLiteral("Öğrenci Numarası"),
                                       QStringLiteral("T.C. Kimlik Numarası"),
                                       QStringLiteral("Adı Soyadı"),
                                       QStringLiteral("Bilgi"),
                                       QStringLiteral("Adı"),
                                       QStringLiteral("Soyadı")};
    return basliklar;
}
} // namespace kontrol::kolon

QList<BeyannameKontrolSatiri> EksikBilgileriListele(const QStringList& okulNolari, int kontrolTuru, bool katkiPayiIcin)
{
    QList<BeyannameKontrolSatiri> liste;
    OkulGecisi gecis;
    for (const QString& no : okulNolari) {
        if (!gecis.OkulaGec(no))
            continue;
        QString kosul;
        QString alan = QStringLiteral("NULL");
        switch (kontrolTuru) {
        case Isletme:
            kosul = QStringLiteral("coalesce(trim(Ogr_calistigi_isyerinin_adi), '') = ''");
            break;
        case Sinif:
            kosul = QStringLiteral("coalesce(trim(Ogr_Sinif), '') = ''");
            break;
        case SigortaYok:
            kosul = QStringLiteral("Ogr_SigortaYatmayacak = 'E'");
            break;
        case SurekliDevamsiz:
            kosul = QStringLiteral("coalesce(Ogr_SurekliDevamsiz, 0) <> 0");
            break;
        case TcKimlik:
            kosul = QStringLiteral("Ogr_Mernis IS NOT NULL AND (trim(Ogr_Mernis) = '' OR length(Ogr_Mernis) <> 11)");
            break;
        default:
            kosul = QStringLiteral("1");
            alan = tarihAlani(kontrolTuru, katkiPayiIcin);
            break;
        }
        const std::vector<QVariantList> ogrenciler = ogrenciDb().rows(
            QStringLiteral("SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, %1 FROM OgrenciBilgisi WHERE %2 "
                           "ORDER BY Ogr_Adi, Ogr_Soyadi")
                .arg(alan, kosul));
        for (const QVariantList& o : ogrenciler) {
            BeyannameKontrolSatiri s;
            s.okulNo = OkulNumarasi(no);
            s.ogrNo = NullTrim(o.at(0));
            s.tc = NullTrim(o.at(1));
            s.adi = NullTrim(o.at(2));
            s.soyadi = NullTrim(o.at(3));
            const QString tarih = NullTrim(o.at(4));
            const bool gecerli = gecerliTarih(tarih);
            if (kontrolTuru == CikisVar && !gecerli)
                continue;
            if ((kontrolTuru == CikisYok || kontrolTuru == GirisYok) && gecerli)
                continue;
            if (kontrolTuru == SigortaYok || kontrolTuru == SurekliDevamsiz)
                s.bilgi = QStringLiteral("Evet");
            else if (kontrolTuru == TcKimlik)
                s.bilgi = s.tc;
            else if (kontrolTuru >= CikisVar && !tarih.isEmpty())
                s.bilgi = noktali(tarih);
            liste << s;
        }
    }
    return liste;
}

std::optional<QString> KontrolTarihiMetni(const QString& deger)
{
    const QString v = deger.trimmed();
    if (v.isEmpty() || v == u"__.__.____")
        return QString();
    if (v.size() != 10 || v.left(2).toInt() <= 0 ||
        !QDate::fromString(v, QStringLiteral("dd.MM.yyyy")).isValid())
        return std::nullopt;
    return v.mid(0, 2) + v.mid(3, 2) + v.mid(6, 4);
}

KontrolIslemSonucu IsaretlileriKaydet(const QList<BeyannameKontrolSatiri>& satirlar, int kontrolTuru, bool katkiPayiIcin)
{
    KontrolIslemSonucu sonuc;
    // A mistyped date would clear the stored one: the whole save is refused first.
    if (KontrolDegeri(kontrolTuru) == KontrolDegerTuru::Tarih) {
        for (int i = 0; i < satirlar.size(); ++i) {
            const BeyannameKontrolSatiri& s = satirlar.at(i);
            if (s.isaretli && !KontrolTarihiMetni(s.bilgi))
                sonuc.reddedilen << QStringLiteral("%1. satır (%2): \"%3\" geçerli bir tarih değil (gg.aa.yyyy).")
                                        .arg(i + 1)
                                        .arg(satirAdi(s), s.bilgi.trimmed());
        }
        if (sonuc.reddedildi())
            return sonuc;
    }

    okullardaIsle(satirlar, sonuc, [&](const QString& okulNo, const QList<int>& satirNolari) {
        int yazilan = 0;
        try {
            db::Transaction islem(ogrenciDb());
            for (int i : satirNolari) {
                const BeyannameKontrolSatiri& s = satirlar.at(i);
                const auto deger = yazilacakDeger(kontrolTuru, s.bilgi, katkiPayiIcin);
                if (!deger)
                    continue;
                yazilan += ogrenciDb().execute(
                               QStringLiteral("UPDATE OgrenciBilgisi SET %1 = ? WHERE ").arg(deger->first) + kOgrenciKosulu,
                               {deger->second, s.ogrNo.trimmed(), s.adi.trimmed(), s.soyadi.trimmed()}) > 0
                               ? 1
                               : 0;
            }
            islem.commit();
            sonuc.islenen += yazilan;
        } catch (const db::Error& e) {
            sonuc.hatalar << QStringLiteral("%1 numaralı okul: %2 Bu okulun öğrencileri değiştirilmedi.")
                                 .arg(okulNo, e.message());
        }
    });
    return sonuc;
}

namespace {

// The student of a ticked row of the error grid (number and names trimmed); nothing for a row
// that is not ticked or has no number.
std::optional<BeyannameKontrolSatiri> isaretliHataSatiri(const QStringList& s)
{
    const QString no = s.value(0).trimmed();
    if (no.isEmpty() || s.value(7).trimmed().toUpper() != u"1")
        return std::nullopt;
    return BeyannameKontrolSatiri{
        true, QString(), no, QString(), s.value(1).trimmed(), s.value(2).trimmed(), QString()};
}

void silmeSonucunuEkle(KontrolIslemSonucu& sonuc, const OgrenciSilmeSonucu& s, const QString& ad, int satir)
{
    if (!s.hata.isEmpty())
        sonuc.hatalar << QStringLiteral("%1 silinemedi: %2 Hiçbir kaydı silinmedi.").arg(ad, s.hata);
    else if (s.silindi) {
        ++sonuc.islenen;
        sonuc.silinenSatirlar << satir;
    }
}

} // namespace

KontrolIslemSonucu SinifsizlariSil(const QList<BeyannameKontrolSatiri>& satirlar)
{
    KontrolIslemSonucu sonuc;
    okullardaIsle(satirlar, sonuc, [&](const QString&, const QList<int>& satirNolari) {
        for (int i : satirNolari) {
            const BeyannameKontrolSatiri& s = satirlar.at(i);
            silmeSonucunuEkle(sonuc,
                              OgrenciSil({s.ogrNo, s.adi, s.soyadi}, OgrenciEslesmesi::Kirpilmis,
                                         {.oncekiIsyerleriKalsin = true, .devamNumarayla = true}),
                              satirAdi(s), i);
        }
    });
    return sonuc;
}

QList<KilitliSilme> SinifsizSilmeKilitleri(const QList<BeyannameKontrolSatiri>& satirlar)
{
    QList<KilitliSilme> kilitliler;
    KontrolIslemSonucu atlananlar; // the deletion names the schools it passes over
    okullardaIsle(satirlar, atlananlar, [&](const QString&, const QList<int>& satirNolari) {
        for (int i : satirNolari) {
            const BeyannameKontrolSatiri& s = satirlar.at(i);
            SilmeKilitleri k =
                OgrenciSilmeKilitleri({s.ogrNo, s.adi, s.soyadi}, OgrenciEslesmesi::Kirpilmis);
            if (!k.bos())
                kilitliler.append({satirAdi(s), std::move(k)});
        }
    });
    return kilitliler;
}

KontrolIslemSonucu HesaplanamayanlariSil(const QList<QStringList>& hataSatirlari)
{
    KontrolIslemSonucu sonuc;
    if (!oturum().gYazmaHakki) {
        sonuc.reddedilen << YazmaYetkisiYokMesaji();
        return sonuc;
    }
    for (int i = static_cast<int>(hataSatirlari.size()) - 1; i >= 0; --i)
        if (const std::optional<BeyannameKontrolSatiri> ad =
                isaretliHataSatiri(hataSatirlari.at(i)))
            silmeSonucunuEkle(
                sonuc, OgrenciSil({ad->ogrNo, ad->adi, ad->soyadi}, OgrenciEslesmesi::Kirpilmis),
                satirAdi(*ad), i);
    return sonuc;
}

QList<KilitliSilme> HesaplanamayanSilmeKilitleri(const QList<QStringList>& hataSatirlari)
{
    QList<KilitliSilme> kilitliler;
    for (int i = static_cast<int>(hataSatirlari.size()) - 1; i >= 0; --i) {
        const std::optional<BeyannameKontrolSatiri> ad = isaretliHataSatiri(hataSatirlari.at(i));
        if (!ad)
            continue;
        SilmeKilitleri k =
            OgrenciSilmeKilitleri({ad->ogrNo, ad->adi, ad->soyadi}, OgrenciEslesmesi::Kirpilmis);
        if (!k.bos())
            kilitliler.append({satirAdi(*ad), std::move(k)});
    }
    return kilitliler;
}

} // namespace nuvri
