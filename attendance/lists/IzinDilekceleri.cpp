// The leave petitions' handlers.
#include "attendance/lists/IzinDilekceleri.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "platform/report/Report.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <utility>

namespace nuvri {

namespace {

// Control names pass through Latin-1, so `ad` must stay plain ASCII; a Turkish letter in a UTF-8
// literal would arrive as two wrong characters and the name would no longer match. Turkish text
// belongs in `deger`, which is already a QString.
void yaz(report::Report& rapor, const char* ad, const QString& deger)
{
    BelgeAlaniYaz(rapor, QString::fromLatin1(ad), deger);
}

// The workplace block: name as given, address, phone, e-mail and employer representative from
// its card (empty for a name no workplace has). The card stays loaded for the caller.
void isletmeyiYaz(report::Report& rapor, const QString& isletme)
{
    // The name is printed exactly as it came, while the card below is looked up by the trimmed
    // name, so stray blanks around it do not enter the search.
    yaz(rapor, "FLD_ISLETME_ADI", isletme);
    IsletmeBilgileriYukle(isletme.trimmed(), KartSayimi::Ogrencisiz);
    // This refers to the one card that the load above fills, so the load has to come first.
    // Callers that print gEgitimSorumlusu read the same card after this function returns, and
    // loading another workplace in between would give them the wrong person.
    const IsletmeKarti& kart = isletmeKarti();
    yaz(rapor, "FLD_ADRES1", kart.gIsletmeAdresi);
    yaz(rapor, "FLD_TEL", kart.gIsletmeTelefon);
    yaz(rapor, "FLD_EPOSTA", kart.gIsletmeEMail);
    yaz(rapor, "lbl_isletme_yetkilisi", kart.gIsverenVekili);
}

// The principal, the two approval dates and the parent's empty date line.
void imzalariYaz(report::Report& rapor, const QString& tarih)
{
    yaz(rapor, "lbl_okul_muduru", kurumAyarlari().gMudurAdi);
    yaz(rapor, "lbl_mudur_tarih", tarih);
    yaz(rapor, "lbl_yetkili_tarih", tarih);
    yaz(rapor, "lbl_tarih", QStringLiteral("__/__/____"));
}

// The parent of a found student ("first name surname", a single blank when neither is
// stored); empty for a student not found.
QString veliAdi(const BelgeOgrencisi& o)
{
    // Without this early return the separator below would still be added, and a student who was
    // not found would not give an empty text.
    if (!o.bulundu())
        return {};
    return o.metin(QStringLiteral("ogr_veli_adi")) + QLatin1Char(' ') +
           o.metin(QStringLiteral("ogr_veli_soyadi"));
}

// The student fields of a page; a student not found prints them empty, never the previous
// page's.
void ogrenciyiYaz(report::Report& rapor, const BelgeOgrencisi& o, const QString& numara,
                  const QString& adSoyad, const QString& sinif)
{
    // One flag governs the whole block: number, name and class come from the caller, not from the
    // record, so they must be blanked here when the lookup failed.
    const bool var = o.bulundu();
    yaz(rapor, "FLD_NO", var ? numara : QString());
    yaz(rapor, "FLD_ADSOYAD", var ? adSoyad : QString());
    yaz(rapor, "FLD_SINIF", var ? sinif : QString());
    yaz(rapor, "lbl_veli", veliAdi(o));
}

}  // namespace

QString OkulMudurluguneHitap()
{
    // The blank that opens the literal separates it from the school's name.
    return RaporOkulAdi() + QStringLiteral(" MÜDÜRLÜĞÜNE");
}

QString IzinTarihAraligi(const QDate& baslama, const QDate& bitis)
{
    // Capital MM is the month in Qt's format; small mm would mean minutes. An invalid date formats
    // as empty text, so two unset dates give just "-".
    const QString bicim = QStringLiteral("dd.MM.yyyy");
    return baslama.toString(bicim) + QLatin1Char('-') + bitis.toString(bicim);
}

QString SahipKutusuMetni(const QWidget* sahip, const QString& ad)
{
    if (!sahip)
        return {};
    // The search goes through nested children too, so a box inside a frame is found. A line edit
    // wins over a combo box of the same name.
    if (const auto* kutu = sahip->findChild<QLineEdit*>(ad))
        return kutu->text();
    if (const auto* liste = sahip->findChild<QComboBox*>(ad))
        return liste->currentText();
    return {};
}

KayitDilekceGirdileri KayitDilekceGirdileri::oku(const QWidget* kayitPenceresi)
{
    // A null window needs no check of its own here: SahipKutusuMetni answers empty for it, and
    // every field then stays empty.
    const auto m = [kayitPenceresi](const char* ad) {
        return SahipKutusuMetni(kayitPenceresi, QString::fromLatin1(ad));
    };
    KayitDilekceGirdileri g;
    g.numara = m("wogrenci_numarasi");
    g.adi = m("wogrenci_adi");
    g.soyadi = m("wogrenci_soyadi");
    g.sinif = m("CMB_sinifi");
    g.isletme = m("Combo3");
    g.belgeTarihi = m("txt_belgetarihi");
    g.gun = m("izin_gunu");
    g.saat = m("Text8");
    g.baslama = m("baslama");
    g.bitis = m("bitis");
    return g;
}

Act_Ogrenci_MazeretDilekcesi::Act_Ogrenci_MazeretDilekcesi(const grid::SpreadGrid& ogrenciler,
                                                           Girdiler girdiler)
    : IzgaraBelgeIsleyicisi(ogrenciler), m_girdiler(std::move(girdiler))
{
}

// Runs for a ticked row of the grid. Number, names and workplace are taken from the row, the class
// and parent from the student's record, and the dates, day and hour from the window's inputs,
// which are the same on each page.
void Act_Ogrenci_MazeretDilekcesi::satiriDoldur(report::Report& rapor,
                                                const IsaretliSatirOkuyucu& satir)
{
    const QString numara = satir.hucre(ogrenci_sutunu::Numara);
    const QString adi = satir.hucre(ogrenci_sutunu::Adi);
    const QString soyadi = satir.hucre(ogrenci_sutunu::Soyadi);
    const QString isletme = satir.hucre(ogrenci_sutunu::Isyeri);
    const BelgeOgrencisi o = belgeOgrencisi(numara, adi, soyadi);
    ogrenciyiYaz(rapor, o, numara, adi + QLatin1Char(' ') + soyadi,
                 o.metin(QStringLiteral("ogr_sinif")));
    isletmeyiYaz(rapor, isletme);
    // Must follow isletmeyiYaz, which loads this row's workplace card; placed earlier it would
    // read whatever card was loaded before.
    yaz(rapor, "lbl_egitici_personel", isletmeKarti().gEgitimSorumlusu);
    imzalariYaz(rapor, m_girdiler.tarih);
    // When the petition goes to the workplace, the addressee is the grid's cell unchanged, without
    // the suffix the school's line gets.
    yaz(rapor, "LBL_KURUM", m_girdiler.okulaVerilecek ? OkulMudurluguneHitap() : isletme);
    yaz(rapor, "FLD_GUN", m_girdiler.gun);
    yaz(rapor, "FLD_SAAT", m_girdiler.saat);
    yaz(rapor, "FLD_TARIH_ARALIGI", IzinTarihAraligi(m_girdiler.baslama, m_girdiler.bitis));
}

Act_Ogrenci_MazeretDilekcesi_OgrBaz::Act_Ogrenci_MazeretDilekcesi_OgrBaz(KayitDilekceGirdileri girdiler)
    : m_girdiler(std::move(girdiler))
{
}

void Act_Ogrenci_MazeretDilekcesi_OgrBaz::reportStart(report::Report& rapor)
{
    const KayitDilekceGirdileri& g = m_girdiler;
    // The record is looked up by number and both names together, and supplies the class and the
    // parent; the class read from the window is not used here.
    const BelgeOgrencisi o = BelgeOgrencisiBul(g.numara, g.adi, g.soyadi);
    ogrenciyiYaz(rapor, o, g.numara, g.adi + QLatin1Char(' ') + g.soyadi,
                 o.metin(QStringLiteral("ogr_sinif")));
    isletmeyiYaz(rapor, g.isletme);
    yaz(rapor, "lbl_egitici_personel", isletmeKarti().gEgitimSorumlusu);
    imzalariYaz(rapor, g.belgeTarihi);
    yaz(rapor, "LBL_KURUM", OkulMudurluguneHitap());
    yaz(rapor, "FLD_GUN", g.gun);
    yaz(rapor, "FLD_SAAT", g.saat);
}

Act_Ogrenci_IzinDilekcesi::Act_Ogrenci_IzinDilekcesi(Girdiler girdiler)
    : m_girdiler(std::move(girdiler))
{
}

void Act_Ogrenci_IzinDilekcesi::reportStart(report::Report& rapor)
{
    const Girdiler& g = m_girdiler;
    // The number alone identifies the student here. Name and class are printed from the inputs, so
    // the record decides only whether they appear and who the parent is.
    const BelgeOgrencisi o = BelgeOgrencisiBul(g.numara);
    ogrenciyiYaz(rapor, o, g.numara, g.adSoyad, g.sinif);
    // This name comes from the window's input, not from the workplace card, so it does not depend
    // on isletmeyiYaz having run.
    yaz(rapor, "lbl_egitici_personel", o.bulundu() ? g.ustaOgretici : QString());
    // Only visibility is switched here; the texts of lbl_veli and lbl_tarih are still written by
    // ogrenciyiYaz and imzalariYaz. A layout that lacks one of the controls is tolerated by the
    // null check.
    for (const char* ad : {"lbl_tarih", "Label102", "lbl_veli", "Label103"})
        if (report::Control* c = rapor.control(QString::fromLatin1(ad)))
            c->setVisible(g.veliOnayi);
    isletmeyiYaz(rapor, g.isletme);
    const QString neden = g.neden.trimmed();
    // A reason of blanks only leaves the field empty, so the caption is never printed alone; "
    // düğün " prints as "İZİN NEDENİ : düğün".
    yaz(rapor, "FLD_IZIN_NEDENI", neden.isEmpty() ? QString() : QStringLiteral("İZİN NEDENİ : ") + neden);
    imzalariYaz(rapor, g.tarih);
    yaz(rapor, "LBL_KURUM", OkulMudurluguneHitap());
    yaz(rapor, "FLD_GUN", g.gun);
    // Both days are texts here, joined as they stand without parsing or a format check, so two
    // empty boxes print "-".
    yaz(rapor, "FLD_TARIHARASI", g.baslama + QLatin1Char('-') + g.bitis);
}

Act_Ogrenci_IzinDilekcesi_Baz::Act_Ogrenci_IzinDilekcesi_Baz(KayitDilekceGirdileri girdiler)
    : m_girdiler(std::move(girdiler))
{
}

void Act_Ogrenci_IzinDilekcesi_Baz::reportStart(report::Report& rapor)
{
    const KayitDilekceGirdileri& g = m_girdiler;
    const BelgeOgrencisi o = BelgeOgrencisiBul(g.numara, g.adi, g.soyadi);
    // The class is the one shown in the record window, unlike the Form 9 handler for the same
    // window, which takes it from the student's record.
    ogrenciyiYaz(rapor, o, g.numara, g.adi + QLatin1Char(' ') + g.soyadi, g.sinif);
    isletmeyiYaz(rapor, g.isletme);
    yaz(rapor, "lbl_egitici_personel", isletmeKarti().gEgitimSorumlusu);
    imzalariYaz(rapor, g.belgeTarihi);
    yaz(rapor, "LBL_KURUM", OkulMudurluguneHitap());
    yaz(rapor, "FLD_GUN", g.gun);
    yaz(rapor, "FLD_TARIHARASI", g.baslama + QLatin1Char('-') + g.bitis);
}

}  // namespace nuvri
