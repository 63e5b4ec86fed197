// The month check over the whole school.
#include "insurance/monthtools/AySigortaKontrolu.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QLocale>

#include <optional>

namespace nuvri {

namespace {

// A null database value becomes an empty string and padding is cut, so the student fields copied
// from the query can be shown and passed on without a separate null test.
QString metin(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Only 0 turns into an empty cell, which keeps the many zero counts of a month from crowding the
// grid; 3 gives "3".
QString sayiBos(int n)
{
    return n == 0 ? QString() : QString::number(n);
}

// "dd.mm.yyyy" of a "yyyymmdd" date in the given month; empty otherwise.
QString ayIcindeTarih(const QString& tarih, int yil, int ay)
{
    // The date is cut by position, so the eight-character length is tested first. "20240315" asked
    // for year 2024 and month 3 gives "15.03.2024"; asked for month 4 it gives an empty string, as
    // does an empty date.
    const QString t = tarih.trimmed();
    if (t.size() != 8 || t.left(4).toInt() != yil || t.mid(4, 2).toInt() != ay)
        return QString();
    return t.mid(6, 2) + u'.' + t.mid(4, 2) + u'.' + t.left(4);
}

// Answers from the month table as this program loaded it, not from the database, which is why
// AySigortaHesapla looks at the lock again inside its transaction. The table's arrays are read
// from index 1. A month not found counts as open, so the caller must first make sure that it is in
// the table.
bool ayKilitli(int yil, int ay)
{
    const DonemAyTablosu& t = donemAyTablosu();
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i)
        if (t.gYilKodu[i] == yil && t.gAyKodu[i] == ay)
            return t.gAyKilit[i] != 0;
    return false;
}

} // namespace

// The text goes straight after ORDER BY and is built from fixed literals only. The name orders end
// with the number so that students of the same name keep a steady order. By class and first name
// it gives "Ogr_Sinif, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi".
QString SigortaOgrenciSirasi(bool sinifBazinda, SigortaSiralama siralama)
{
    QString sira;
    switch (siralama) {
    case SigortaSiralama::Numara: sira = QStringLiteral("Ogr_Numarasi"); break;
    case SigortaSiralama::Adi: sira = QStringLiteral("Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi"); break;
    case SigortaSiralama::Soyadi: sira = QStringLiteral("Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi"); break;
    }
    return sinifBazinda ? QStringLiteral("Ogr_Sinif, ") + sira : sira;
}

// The numbers are the first four cells of SigortaKontrolHucreleri: 1 number, 2 first name, 3
// surname, 4 class. Each list follows the same order as SigortaOgrenciSirasi, with the class added
// last when it does not lead, so a change to one function or to the cell order has to be made in
// the others too.
QList<int> SigortaSiralamaKolonlari(bool sinifBazinda, SigortaSiralama siralama)
{
    switch (siralama) {
    case SigortaSiralama::Numara: return sinifBazinda ? QList<int>{4, 1, 2, 3} : QList<int>{1, 2, 3, 4};
    case SigortaSiralama::Adi: return sinifBazinda ? QList<int>{4, 2, 3, 1} : QList<int>{2, 3, 1, 4};
    case SigortaSiralama::Soyadi: return sinifBazinda ? QList<int>{4, 3, 2, 1} : QList<int>{3, 2, 1, 4};
    }
    return {};
}

AySigortaSonucu AySigortaHesapla(bool yazmaHakki, bool sinifBazinda, SigortaSiralama siralama)
{
    const OturumBilgisi& o = oturum();
    AySigortaSonucu sonuc;
    sonuc.yil = o.gIslemYili;
    sonuc.ay = o.gIslemAyi;
    // This has to come before the lock is looked up: ayKilitli answers false for a month it cannot
    // find, and the run would then go on as if the month were open.
    if (!AyTablodaVarMi(o.gIslemYili, static_cast<qint16>(o.gIslemAyi))) {
        sonuc.ayHatasi = AyTablodaYokMesaji(o.gIslemYili, static_cast<qint16>(o.gIslemAyi));
        return sonuc;
    }
    sonuc.kilitli = ayKilitli(o.gIslemYili, o.gIslemAyi);
    // A locked month is only read back; any other month is deleted and written again.
    if (!sonuc.kilitli && !YazmaHakkiKontrol(yazmaHakki))
        return sonuc;
    // Set before the work starts, so a run that a database error cuts short still counts as done
    // and its rows are shown. Only the refusal inside the transaction takes it back.
    sonuc.yapildi = true;

    ui::BusyCursor bekle;
    // The engine object is shared: the fields set on it here and in the loop are the input of
    // OgrenciAyiniHesapla, which takes no arguments.
    SigortaHesabi& h = sigortaHesabi();
    h.gBordroHesabi = false;
    SGKAyarlariniOku(QString());

    // A read failure ends the run; the rows found so far stay listed, and each student's
    // month is either stored whole or left as it was.
    try {
        // An open month is rewritten in one write transaction (the engine takes a savepoint per
        // student), its lock looked at inside it: a month another clerk locked since this
        // program loaded the month table is left as it is.
        std::optional<db::Transaction> islem;
        // For a locked month the optional stays empty: no transaction is opened, the second lock
        // check is skipped and there is nothing to commit at the end.
        if (!sonuc.kilitli) {
            islem.emplace(ogrenciDb());
            if (AyBaskasincaKilitlendi(ogrenciDb(), o.gIslemYili, static_cast<qint16>(o.gIslemAyi))) {
                sonuc.yapildi = false;
                sonuc.ayHatasi = AyBaskasincaKilitlendiMesaji(o.gIslemYili, static_cast<qint16>(o.gIslemAyi)) +
                                 QStringLiteral("\nAyı yeniden seçtiğinizde kayıtlı sonuçları gösterilir.");
                // This return bypasses the assignment at the end of the function, so the day count
                // is copied here as well.
                sonuc.donemGunSayisi = h.gDonemGunSayisi;
                return sonuc;
            }
        }
        // The whole student list is in memory before the first student is computed. Result and
        // error rows are appended in this order, so both lists come out sorted without a further
        // step.
        const std::vector<QVariantList> ogrenciler = ogrenciDb().rows(
            QStringLiteral("SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                           "Ogr_SurekliDevamsiz FROM OgrenciBilgisi ORDER BY ")
            + SigortaOgrenciSirasi(sinifBazinda, siralama));

        for (const QVariantList& r : ogrenciler) {
            // All of the gHesap fields are set again for each student; one left out would carry
            // the previous student's value into this calculation.
            h.gHesapOgrNo = AnahtarNumara(metin(r[0]));
            h.gHesapTcKimlikNo = metin(r[1]).left(11);
            h.gHesapOgrAdi = metin(r[2]);
            h.gHesapOgrSoyadi = metin(r[3]);
            h.gHesapOgrSinif = metin(r[4]);
            h.gHesapYil = QString::number(o.gIslemYili);
            h.gHesapAy = QString::number(o.gIslemAyi);
            h.gHesapSurekliDevamsiz = r[5].isNull() ? 0 : static_cast<quint8>(r[5].toInt());

            // The student's identity with an empty explanation. Error rows start as a copy of it
            // and fill in only the reason; result rows take their first four fields from it.
            const SigortaHataSatiri kimlik{h.gHesapOgrNo.trimmed(), h.gHesapOgrAdi, h.gHesapOgrSoyadi,
                                           h.gHesapOgrSinif, QString()};
            const SGKOgrenciAySonucu ay = OgrenciAyiniHesapla();

            // Without any period there is no row to hang a message on, so the student gets one
            // error row with the reason for the month. When store errors exist, the loop over them
            // further down names the reason instead, and the student is not listed twice.
            if (ay.donemler.empty() && ay.kayitHatalari.empty()) {
                SigortaHataSatiri hata = kimlik;
                hata.aciklama = ay.donemHatasi;
                sonuc.hatalar.push_back(hata);
            }
            // Counts students, not periods: one with two computed workplace periods adds two rows
            // but raises ogrenciSayisi by one.
            bool sayildi = false;
            for (const SGKDonemSonucu& d : ay.donemler) {
                if (d.hesapYapildi) {
                    sonuc.satirlar.push_back(SigortaKontrolSatiri{
                        kimlik.ogrNo, kimlik.adi, kimlik.soyadi, kimlik.sinif, d.iseGirisTarihi,
                        d.istenCikisTarihi, d.isletmeAdi, d.devamsizlikSayisi, d.raporSayisi,
                        d.izinSayisi, d.karantinaSayisi, d.eksikGunSayisi, d.sgkGunu, d.gunlukUcret,
                        d.aylikUcret});
                    if (!sayildi)
                        ++sonuc.ogrenciSayisi;
                    sayildi = true;
                } else if (!ay.kilitli && !d.oncekiIsyeri && ay.yazildi && !d.reddedildi) {
                    // An uncomputed period is listed only in an open month that was stored, and
                    // only if it was not refused and is not marked oncekiIsyeri. Failed stores and
                    // refused periods get their message from kayitHatalari below, so leaving out
                    // these tests would report them twice.
                    SigortaHataSatiri hata = kimlik;
                    hata.aciklama = d.hataMesaji;
                    sonuc.hatalar.push_back(hata);
                }
            }
            // A month that could not be stored was left as it was, a refused period was left out
            // of it; say why once for each.
            for (const SGKKayitHatasi& k : ay.kayitHatalari) {
                SigortaHataSatiri hata = kimlik;
                hata.aciklama = k.mesaj;
                sonuc.hatalar.push_back(hata);
            }
        }
        // One commit after the last student covers the whole school. An exception in the loop
        // skips it.
        if (islem)
            islem->commit();
    } catch (const db::Error& e) {
        // Caught outside the student loop, so the first database error ends the run, while sonuc
        // keeps the rows gathered up to then and is still returned.
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("Sigorta Hesapla"), true);
    }
    sonuc.donemGunSayisi = h.gDonemGunSayisi;
    return sonuc;
}

QStringList SigortaKontrolHucreleri(const SigortaKontrolSatiri& s, int yil, int ay)
{
    // The order of the cells is the order of the grid's columns, and the sort keys count on the
    // first four. The eighth cell is always empty and must stay, or every count after it would
    // move one column to the left.
    return {SayiOlarakNumaraSifirli(s.ogrNo),
            s.adi,
            s.soyadi,
            s.sinif,
            ayIcindeTarih(s.iseGirisTarihi, yil, ay),
            ayIcindeTarih(s.istenCikisTarihi, yil, ay),
            s.isletmeAdi,
            QString(),
            sayiBos(s.devamsizlik),
            sayiBos(s.rapor),
            sayiBos(s.izin),
            sayiBos(s.karantina),
            sayiBos(s.eksikGun),
            sayiBos(s.sgkGunu),
            s.gunlukUcret == 0 ? QString() : QLocale().toString(s.gunlukUcret, 'f', 2),
            TutarFormatlaBos(s.aylikUcret)};
}

QStringList SigortaHataHucreleri(const SigortaHataSatiri& s)
{
    // Unlike in the result rows, the number is passed on as text, so 0042 keeps its zeros here.
    return {s.ogrNo, s.adi, s.soyadi, s.sinif, s.aciklama};
}

} // namespace nuvri
