// The print and mailing runs of the attendance notification form.
#include "attendance/forms/BildirimCalismasi.h"

#include "core/lib/ProgressHelpers.h"

#include "attendance/forms/BildirimDosyalari.h"
#include "core/lib/FileHelpers.h"
#include "core/report/BosListe.h"

#include <QFile>
#include <QFileInfo>

namespace nuvri {

namespace {

// Carries out the print run and the two mailing runs over the teachers, fields and workplaces
// chosen in the window. A run ends at once unless a field and a ticked, named workplace are
// present. Otherwise one DevamsizlikBildirimListesi serves the whole run: a teacher's names are
// put into it, the lines are listed, and they go to a page layout or a workbook block. Because
// that object is reused, code that needs one teacher's or one workplace's lines alone must clear
// satirlar before listing. Progress counts teacher rows, and a stop takes effect only between two
// of them.
bool tekTekMi(int listeTipi)
{
    return listeTipi >= 2 && listeTipi <= 5;
}

bool isletmeSecili(const BildirimSecimleri& secim)
{
    for (const IsletmeSecimi& i : secim.isletmeler)
        if (i.isaretli && !i.ad.trimmed().isEmpty())
            return true;
    return false;
}

void ogretmeniKoy(DevamsizlikBildirimListesi& liste, const BildirimOgretmeni& o)
{
    liste.OGRETMEN_ADI_SOYADI = o.adSoyad;
    liste.OGRETMEN_ADI = o.adi;
    liste.ogretmen_soyadi = o.soyadi;
}

// One teacher's pages, listed afresh.
report::Document ogretmenSayfalari(DevamsizlikBildirimListesi& liste, const BildirimOgretmeni& o,
                                   const BildirimSecimleri& secim, std::vector<BildirimSatiri>& satirlar,
                                   const std::shared_ptr<BildirimOkumalari>& okumalar)
{
    // Drops the previous teacher's lines, since OgretmenSatirlariniEkle does not clear them and
    // this form must hold one teacher.
    liste.satirlar.clear();
    // With the teacher-page box set each teacher starts from 1 again; otherwise the value left
    // after the previous teacher is carried on.
    if (secim.ogretmenSayfasi)
        liste.SAYFA_BOLUM = 1;
    OgretmenSatirlariniEkle(liste, o, secim);
    BildirimFormuGirdisi girdi = secim.girdi;
    girdi.satirlar = liste.satirlar;
    girdi.okumalar = okumalar;
    satirlar = liste.satirlar;
    return BildirimFormuSayfalari(ListeTipiYerlesimi(secim.listeTipi), girdi);
}

void eskiDosyayiSil(const QString& yol)
{
    if (!yol.isEmpty() && QFileInfo(yol).isFile())
        QFile::remove(yol);
}

} // namespace

bool OgretmenKatilir(const BildirimOgretmeni& o, const QStringList& alanlar, bool eposta)
{
    if (!o.isaretli || !OgretmenAlaniSecili(o.alan, alanlar))
        return false;
    return !eposta || !o.eposta.trimmed().isEmpty();
}

// Does not clear liste.satirlar: the print run without the teacher-page box relies on that to
// gather several teachers' lines, and ogretmenSayfalari clears them itself beforehand.
void OgretmenSatirlariniEkle(DevamsizlikBildirimListesi& liste, const BildirimOgretmeni& o,
                             const BildirimSecimleri& secim)
{
    ogretmeniKoy(liste, o);
    liste.ayrilanlarGosterilsin = secim.ayrilanlar;
    if (!tekTekMi(secim.listeTipi)) {
        liste.ISLETME_DOLDUR(secim.isletmeler);
        liste.ogrencileri_goster();
        return;
    }
    for (const IsletmeSecimi& i : secim.isletmeler) {
        if (!i.isaretli || i.ad.trimmed().isEmpty())
            continue;
        // Holds a single quoted name for this pass, so the listing and the filler after it concern
        // one workplace. The filler must come before the next workplace is listed: with groups of
        // five, three students are followed by two filler lines and the next workplace opens a new
        // group.
        liste.Isletmeler = TirnakliAd(i.ad);
        liste.ogrencileri_goster();
        liste.DolguSatirlariEkle();
    }
}

BildirimYazdirmaSonucu BildirimSayfalariniHazirla(const BildirimSecimleri& secim, std::vector<BildirimSatiri>& satirlar)
{
    BildirimYazdirmaSonucu sonuc;
    satirlar.clear();
    if (secim.alanlar.isEmpty() || !isletmeSecili(secim))
        return sonuc;
    sonuc.calisti = true;
    sonuc.birlesik = secim.ogretmenSayfasi;
    const BildirimYerlesimi yerlesim = ListeTipiYerlesimi(secim.listeTipi);

    DevamsizlikBildirimListesi liste;
    liste.SAYFA_BOLUM = 1;
    liste.OgrencileriBirKezOku();
    UzunIslem islem(QStringLiteral("Liste hazırlanıyor..."),
                    static_cast<int>(secim.ogretmenler.size()));
    int sira = 0;
    // Counts every teacher row, taking part or not, because the total given to UzunIslem is the
    // size of the whole list: with 10 rows and 4 ticked it still runs to 10. On a stop satirlar is
    // cleared; the pages are assigned only at the end of a run, so they are still empty.
    const auto devam = [&](const BildirimOgretmeni& o) {
        if (islem.adim(++sira, o.adSoyad))
            return true;
        sonuc.durduruldu = true;
        satirlar.clear();
        return false;
    };
    if (!secim.ogretmenSayfasi) {
        for (const BildirimOgretmeni& o : secim.ogretmenler) {
            if (!devam(o))
                return sonuc;
            if (OgretmenKatilir(o, secim.alanlar, false))
                OgretmenSatirlariniEkle(liste, o, secim);
        }
        BildirimFormuGirdisi girdi = secim.girdi;
        girdi.satirlar = liste.satirlar;
        satirlar = liste.satirlar;
        sonuc.sayfalar = BildirimFormuSayfalari(yerlesim, girdi);
        return sonuc;
    }

    report::Collector toplayici = AR_BosListe();
    toplayici.setPaper(BildirimToplayiciKagidi(yerlesim));
    // The teachers' forms of this run read each month of the attendance table and the
    // workplace cards once.
    const auto okumalar = std::make_shared<BildirimOkumalari>();
    for (const BildirimOgretmeni& o : secim.ogretmenler) {
        if (!devam(o))
            return sonuc;
        if (OgretmenKatilir(o, secim.alanlar, false))
            toplayici.append(ogretmenSayfalari(liste, o, secim, satirlar, okumalar));
    }
    sonuc.sayfalar = toplayici.take();
    return sonuc;
}

BildirimGonderimSonucu BildirimPdfleriniYaz(const BildirimSecimleri& secim, std::vector<BildirimSatiri>& satirlar)
{
    BildirimGonderimSonucu sonuc;
    satirlar.clear();
    if (secim.alanlar.isEmpty() || !isletmeSecili(secim))
        return sonuc;
    sonuc.calisti = true;
    // Comes before the deletion, so the earlier PDFs are left alone when the folder cannot be
    // made.
    if (!KlasorOlustur(EPostaKlasoru())) {
        sonuc.hatalar << EPostaKlasoru() + QStringLiteral(": klasör oluşturulamadı.");
        return sonuc;
    }
    // Covers the whole list, unticked teachers too, before the first PDF is written, so the
    // deletion also reaches teachers whose turn does not come before a stop.
    for (const BildirimOgretmeni& o : secim.ogretmenler)
        eskiDosyayiSil(o.pdfYolu);

    const BildirimYerlesimi yerlesim = ListeTipiYerlesimi(secim.listeTipi);
    DevamsizlikBildirimListesi liste;
    liste.SAYFA_BOLUM = 1;
    liste.OgrencileriBirKezOku();
    // The teachers' forms of this run read each month of the attendance table and the
    // workplace cards once.
    const auto okumalar = std::make_shared<BildirimOkumalari>();
    UzunIslem islem(QStringLiteral("E-posta dosyaları hazırlanıyor..."),
                    static_cast<int>(secim.ogretmenler.size()));
    int sira = 0;
    for (const BildirimOgretmeni& o : secim.ogretmenler) {
        if (!islem.adim(++sira, o.adSoyad)) {
            sonuc.durduruldu = true;
            break;
        }
        if (!OgretmenKatilir(o, secim.alanlar, true))
            continue;
        if (o.pdfYolu.isEmpty()) {
            sonuc.hatalar << o.adSoyad + QStringLiteral(": öğretmenin adından dosya adı yapılamadı.");
            continue;
        }
        report::Collector toplayici = AR_BosListe();
        toplayici.setPaper(BildirimToplayiciKagidi(yerlesim));
        toplayici.append(ogretmenSayfalari(liste, o, secim, satirlar, okumalar));
        QString hata;
        // Having no pages is not an error: the teacher is passed over without a message. The order
        // of the test also keeps writePdf from being called on an empty collector, so hata is
        // reported only when a write failed.
        if (toplayici.isEmpty() || !toplayici.writePdf(o.pdfYolu, &hata)) {
            if (!toplayici.isEmpty())
                sonuc.hatalar << o.pdfYolu + QStringLiteral(": ") + hata;
            continue;
        }
        sonuc.postalar << TopluEPostaSatiri{o.adSoyad, o.eposta.trimmed(), o.pdfYolu,
                                            QStringLiteral("Devamsızlık Bildirme Formu")};
    }
    return sonuc;
}

BildirimGonderimSonucu BildirimExcelleriniYaz(const BildirimSecimleri& secim)
{
    BildirimGonderimSonucu sonuc;
    if (secim.alanlar.isEmpty() || !isletmeSecili(secim))
        return sonuc;
    sonuc.calisti = true;
    if (!KlasorOlustur(EPostaExcelKlasoru())) {
        sonuc.hatalar << EPostaExcelKlasoru() + QStringLiteral(": klasör oluşturulamadı.");
        return sonuc;
    }
    DevamsizlikBildirimListesi liste;
    liste.OgrencileriBirKezOku();
    UzunIslem islem(QStringLiteral("E-posta dosyaları hazırlanıyor..."),
                    static_cast<int>(secim.ogretmenler.size()));
    int sira = 0;
    for (const BildirimOgretmeni& o : secim.ogretmenler) {
        if (!islem.adim(++sira, o.adSoyad)) {
            sonuc.durduruldu = true;
            break;
        }
        // Done as each row is reached and before the participation test, so it applies to an
        // unticked teacher too, while rows after a stop keep their earlier workbook.
        eskiDosyayiSil(o.excelYolu);
        if (!OgretmenKatilir(o, secim.alanlar, true))
            continue;
        if (o.excelYolu.isEmpty()) {
            sonuc.hatalar << o.adSoyad + QStringLiteral(": öğretmenin adından dosya adı yapılamadı.");
            continue;
        }
        ogretmeniKoy(liste, o);
        liste.ayrilanlarGosterilsin = secim.ayrilanlar;
        BildirimCalismaKitabi kitap;
        for (const IsletmeSecimi& i : secim.isletmeler) {
            if (!i.isaretli || i.ad.trimmed().isEmpty())
                continue;
            // Each block takes the lines of one workplace; without this the previous workplace's
            // students would appear again under this name.
            liste.satirlar.clear();
            liste.Isletmeler = TirnakliAd(i.ad);
            liste.ogrencileri_goster();
            kitap.IsletmeBlokuYaz(secim.girdi.ayMetni, i.ad, liste.satirlar);
        }
        // IsletmeBlokuYaz writes nothing for a workplace without lines, so the workbook can stay
        // empty even with workplaces ticked; that gives no file, mail row or error.
        if (kitap.bos())
            continue;
        QString hata;
        if (!kitap.kaydet(o.excelYolu, &hata)) {
            sonuc.hatalar << o.excelYolu + QStringLiteral(": ") + hata;
            continue;
        }
        sonuc.postalar << TopluEPostaSatiri{o.adSoyad, o.eposta.trimmed(), o.excelYolu,
                                            QStringLiteral("Devamsızlık Bildirme (Excel)")};
    }
    return sonuc;
}

} // namespace nuvri
