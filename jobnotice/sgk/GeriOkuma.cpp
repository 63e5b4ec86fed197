/*
 * Loads schools, classes and students into plain row structs and writes SGK dates and numbers back
 * to the student records. The ticked rows of KurumListesi choose which schools SinifListesi and
 * OgrenciListesi visit; the student rows, once ticked and given their SGK cells, go to
 * SgkDegerleriniKaydet, whose result KayitMesaji turns into text. Inside each loop OkulaGec must
 * succeed before ogrenciDb() or kurumAyarlari() is read, since both are used for the school just
 * entered. Listing and saving need the same Yon, because it picks the date column.
 */
#include "jobnotice/sgk/GeriOkuma.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "jobnotice/bulk/BildirimSatiri.h"
#include "platform/db/Error.h"

#include <QDate>

#include <QSet>

#include <algorithm>

namespace nuvri::sigortakiti {

namespace {

// Key for menuOgesi(); the caption found there is what HakOku gets when the write right is read in
// another school.
constexpr int kGeriOkumaMenuSirasi = 55;

// A column name can't be bound as a query parameter, so callers paste this one into the SQL text;
// it comes from four fixed literals, not from input.
QString tarihAlani(Yon yon, bool isletmeOkul)
{
    if (yon == Yon::Giris)
        return isletmeOkul ? QStringLiteral("Ogr_OKUL_SGK_BASLAMA_TARIHI") : QStringLiteral("Ogr_calistigi_ise_giris_tarihi");
    return isletmeOkul ? QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI") : QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi");
}

// "ddmmyyyy" of a real date as "dd.mm.yyyy", else "".
QString kayitliTarih(const QString& deger)
{
    if (deger.size() != 8)
        return QString();
    const QDate d = QDate::fromString(deger, QStringLiteral("ddMMyyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The length test matters beyond validity: the save cuts day, month and year out at fixed
// positions.
bool gecerliSgkTarihi(const QString& t)
{
    return t.size() == 10 && QDate::fromString(t, QStringLiteral("dd.MM.yyyy")).isValid();
}

// All four values go in through one arg() call, so a "%1" inside a name is not taken for a
// placeholder.
QString satirAdi(const OgrenciSatiri& s)
{
    return QStringLiteral("%1 %2 %3 (okul %4)")
        .arg(s.hucre(geri::OgrenciNo).trimmed(), s.hucre(geri::Adi), s.hucre(geri::Soyadi), s.hucre(geri::KurumKodu));
}

}  // namespace

QString SigortaKoluMetni(int kol)
{
    if (kol == 7)
        return QStringLiteral("7-Cirak");
    if (kol == 19)
        return QStringLiteral("19-Stajyer");
    return QStringLiteral("37-Tamamlayıcı Eğitim");
}

std::vector<KurumSatiri> KurumListesi()
{
    const QString kendi = isegiris::OkulNumarasi(oturum().gOkulNo);
    std::vector<KurumSatiri> liste;
    for (const QVariantList& s :
         kurumDb().rows(QStringLiteral("SELECT OkulAdi, OkulNo FROM Okullar WHERE OkulDersYili = ? ORDER BY OkulNo"),
                        {oturum().gDersYili})) {
        KurumSatiri k;
        k.okulAdi = NullTrim(s.value(0));
        k.okulNo = NullTrim(s.value(1));
        // Both numbers pass through OkulNumarasi, so they are compared in the same form.
        k.isaretli = isegiris::OkulNumarasi(k.okulNo) == kendi;
        liste.push_back(k);
    }
    return liste;
}

std::vector<SinifSatiri> SinifListesi(const std::vector<KurumSatiri>& kurumlar)
{
    std::vector<SinifSatiri> liste;
    QSet<QString> gorulen;
    OkulGecisi gecis;
    for (const KurumSatiri& k : kurumlar) {
        if (!k.isaretli || !gecis.OkulaGec(k.okulNo))
            continue;
        for (const QVariantList& s : ogrenciDb().rows(
                 QStringLiteral("SELECT Sinif_Kodu, Sinif_Sigorta_Kolu FROM Siniflar ORDER BY Sinif_Kodu"))) {
            const QString kod = NullTrim(s.value(0));
            // The first ticked school with a code decides its insurance branch: if "9A" has 7 in
            // the first school and 19 in the second, the list shows one "9A" with "7-Cirak".
            if (gorulen.contains(kod))
                continue;
            gorulen.insert(kod);
            // A missing or non-numeric branch becomes 0, which SigortaKoluMetni shows as type 37
            // while kolKodu stays 0.
            const int kol = NullTrim(s.value(1)).toInt();
            liste.push_back({true, kod, SigortaKoluMetni(kol), kol});
        }
    }
    gecis.GeriDon();
    return liste;
}

std::vector<OgrenciSatiri> OgrenciListesi(const std::vector<KurumSatiri>& kurumlar, const QStringList& siniflar,
                                          Yon yon)
{
    // With no class ticked, one empty entry keeps the IN list from having no placeholder at all.
    const QStringList filtre = siniflar.isEmpty() ? QStringList{QString()} : siniflar;
    QString yerler;
    QVariantList parametreler;
    for (const QString& s : filtre) {
        yerler += yerler.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        parametreler << s;
    }
    std::vector<OgrenciSatiri> liste;
    OkulGecisi gecis;
    for (const KurumSatiri& k : kurumlar) {
        if (!k.isaretli || !gecis.OkulaGec(k.okulNo))
            continue;
        // Read after the switch and anew for each school, so two schools in one list can use
        // different date columns.
        const QString alan = tarihAlani(yon, kurumAyarlari().gSgkIsletmeOkul != 0);
        // Without coalesce a NULL Ogr_SigortaYatmayacak would make the comparison NULL and drop
        // the student from the list.
        const std::vector<QVariantList> satirlar = ogrenciDb().rows(
            QStringLiteral("SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_SSK_No, %1 "
                           "FROM OgrenciBilgisi WHERE coalesce(Ogr_SigortaYatmayacak, '') <> 'E' "
                           "AND coalesce(Ogr_Sinif, '') IN (%2) ORDER BY Ogr_Numarasi")
                .arg(alan, yerler),
            parametreler);
        liste.reserve(liste.size() + satirlar.size());
        for (const QVariantList& v : satirlar) {
            OgrenciSatiri s;
            // Rows start unticked, and the SGK cells stay empty here; only the stored number and
            // date are filled in.
            s.setHucre(geri::Isaret, QStringLiteral("0"));
            s.setHucre(geri::OgrenciNo, AnahtarNumara(NullTrim(v.at(0))));
            s.setHucre(geri::Tc, NullTrim(v.at(1)));
            s.setHucre(geri::Adi, NullTrim(v.at(2)));
            s.setHucre(geri::Soyadi, NullTrim(v.at(3)));
            s.setHucre(geri::Sinif, NullTrim(v.at(4)));
            s.setHucre(geri::KayitliSicil, v.at(5).toString());
            s.setHucre(geri::KayitliTarih, kayitliTarih(v.at(6).toString()));
            // The save groups rows by this cell, so it must keep naming the school the row was
            // read from.
            s.setHucre(geri::KurumKodu, k.okulNo);
            liste.push_back(std::move(s));
        }
    }
    gecis.GeriDon();
    return liste;
}

KayitSonucu SgkDegerleriniKaydet(const std::vector<OgrenciSatiri>& satirlar, Yon yon)
{
    KayitSonucu sonuc;
    // The ticked rows by school, in the order the schools first appear.
    std::vector<std::pair<QString, std::vector<const OgrenciSatiri*>>> okullar;
    // The groups hold pointers into satirlar, not copies. Rows of schools 20, 10, 20 give group 20
    // with two rows, then group 10 with one.
    for (const OgrenciSatiri& s : satirlar) {
        if (s.hucre(geri::Isaret) != u"1")
            continue;
        const QString no = s.hucre(geri::KurumKodu).trimmed();
        auto it = std::find_if(okullar.begin(), okullar.end(), [&](const auto& o) { return o.first == no; });
        if (it == okullar.end())
            it = okullar.insert(okullar.end(), {no, {}});
        it->second.push_back(&s);
    }
    if (okullar.empty())
        return sonuc;

    const OturumBilgisi& o = oturum();
    // The user name, own school number and write right are copied before the first switch, so the
    // loop keeps the values from the start of the save.
    const QString kullanici = o.gKullaniciAdi;
    const QString kendi = isegiris::OkulNumarasi(o.gOkulNo);
    const bool kendiYazma = o.gYazmaHakki;
    const MenuOgesi* oge = menuOgesi(kGeriOkumaMenuSirasi);
    const QString baslik = oge ? oge->baslik : QString();

    OkulGecisi gecis;
    for (const auto& [okulNo, okulSatirlari] : okullar) {
        try {
            if (!gecis.OkulaGec(okulNo))
                continue;
            db::Database& vt = ogrenciDb();
            // The user's own school uses the session's right; for another school the right is read
            // from that school's database, hence after the switch.
            const bool yazma = isegiris::OkulNumarasi(okulNo) == kendi ? kendiYazma : HakOku(vt, kullanici, baslik).yazma;
            if (!yazma) {
                sonuc.hatalar << QStringLiteral("Okul %1: ").arg(okulNo) + YazmaYetkisiYokMesaji();
                continue;
            }
            const QString sql = QStringLiteral("UPDATE OgrenciBilgisi SET %1 = ?, Ogr_SSK_No = ? WHERE Ogr_Mernis = ?")
                                    .arg(tarihAlani(yon, kurumAyarlari().gSgkIsletmeOkul != 0));
            // Counted locally and added to the result only after commit: if the third of three
            // updates throws, the first two are not reported as saved.
            int okuldaKaydedilen = 0;
            QStringList okuldaKaydedilmeyen;
            db::Transaction t(vt);
            for (const OgrenciSatiri* s : okulSatirlari) {
                const QString tarih = s->hucre(geri::SgkTarih).trimmed();
                // A row without a usable date is noted and skipped; it doesn't stop the school's
                // other rows.
                if (!gecerliSgkTarihi(tarih)) {
                    okuldaKaydedilmeyen << satirAdi(*s);
                    continue;
                }
                // "15.09.2024" becomes "15" + "09" + "2024" = "15092024", the form kayitliTarih
                // reads back.
                const QString ddmmyyyy = tarih.left(2) + tarih.mid(3, 2) + tarih.mid(6, 4);
                vt.execute(sql, {ddmmyyyy, s->hucre(geri::SgkSicil).trimmed(), s->hucre(geri::Tc).trimmed()});
                ++okuldaKaydedilen;
            }
            t.commit();
            sonuc.kaydedilen += okuldaKaydedilen;
            sonuc.kaydedilmeyenler += okuldaKaydedilmeyen;
        } catch (const db::Error& e) {
            // Caught per school, so schools committed earlier stay saved and the loop goes on with
            // the next one.
            sonuc.hatalar << QStringLiteral("Okul %1: kaydedilemedi, bu okulda hiçbir satır yazılmadı (%2).")
                                 .arg(okulNo, e.message());
        }
    }
    gecis.GeriDon();
    return sonuc;
}

QString KayitMesaji(const KayitSonucu& sonuc)
{
    QString metin = QStringLiteral("KAYIT İŞLEMİ TAMAMLANDI.");
    if (!sonuc.kaydedilmeyenler.isEmpty())
        metin += QStringLiteral("\r\n\r\nSGK tarihi olmadığı veya geçerli bir tarih olmadığı için kaydedilmeyen "
                                "işaretli satırlar:\r\n") +
                 sonuc.kaydedilmeyenler.join(QStringLiteral("\r\n"));
    if (!sonuc.hatalar.isEmpty())
        metin += QStringLiteral("\r\n\r\n") + sonuc.hatalar.join(QStringLiteral("\r\n"));
    return metin;
}

}  // namespace nuvri::sigortakiti
