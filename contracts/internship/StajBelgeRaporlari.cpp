// The internship documents' handlers.
#include "contracts/internship/StajBelgeRaporlari.h"

#include "contracts/internship/StajBelgeleri.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/Report.h"
#include "settings/school/OkulLogosu.h"
#include "students/documents/BelgeFotograflari.h"

#include <utility>

namespace nuvri {

namespace {

// Writes the texts and pictures of the internship reports into named report controls. Each
// handler's reportStart runs the shared one first, then writes the texts that are the same for all
// students. For a row, satiriDoldur sets the photo and passes the row to the handler's
// ogrenciyiYaz, which fills the student's fields from the grid cells. The meaning of the Ek1 to
// Ek4 cells depends on the document, following the order in which StajOgrenciHucreleri appends
// them, so a change there must be matched here.
const QString kSatirSonu = QStringLiteral("\r\n");

// The control name goes through fromLatin1, so it must stay plain Latin-1; Turkish text belongs in
// the value.
void yaz(report::Report& rapor, const char* ad, const QVariant& deger)
{
    BelgeAlaniYaz(rapor, QString::fromLatin1(ad), deger);
}

// The parts are joined by one space without trimming, so a row with neither name yields a single
// space, not an empty string.
QString adSoyad(const IsaretliSatirOkuyucu& s)
{
    return s.hucre(ogrenci_sutunu::Adi) + QLatin1Char(' ') + s.hucre(ogrenci_sutunu::Soyadi);
}

// The name is read from the settings at the time of the call. AR_S_STAJSONU1 calls this per row,
// before its dotting loop, so that an empty name in Field9 also becomes a dotted blank.
void mudurYaz(report::Report& rapor)
{
    yaz(rapor, "Field9", kurumAyarlari().gMudurAdi);
}

} // namespace

// Overrides call this before writing their own fields, which keeps the grid walk's own start and
// the logo in place for all documents.
void StajBelgeIsleyicisi::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    BelgeResmiYaz(rapor, QStringLiteral("logoKurum"), OkulLogoYolu());
}

// Fixes the order for a row: photo first, then the document's own fields. Handlers extend
// ogrenciyiYaz, since this method is final.
void StajBelgeIsleyicisi::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    BelgeResmiYaz(rapor, QStringLiteral("Image1"),
                  OgrenciFotoHerUzanti(satir.hucre(staj_sutunu::Tc)));
    ogrenciyiYaz(rapor, satir);
}

// --- the letter -------------------------------------------------------------------------------

AR_S_STAJMEKTUBU::AR_S_STAJMEKTUBU(const grid::SpreadGrid& ogrenciler, Girdiler girdiler)
    : StajBelgeIsleyicisi(ogrenciler), m_girdiler(std::move(girdiler))
{
}

// Writes what does not change between students: headings, addresses, signature blocks, number and
// duration. The petition, the school's letter and the workplace's confirmation name the student
// and are left to ogrenciyiYaz.
void AR_S_STAJMEKTUBU::reportStart(report::Report& rapor)
{
    StajBelgeIsleyicisi::reportStart(rapor);
    const KurumAyarlari& k = kurumAyarlari();
    const QString okul = RaporOkulAdi();
    yaz(rapor, "Label1",
        QStringLiteral("SANAYİ KURULUŞLARINDA STAJ ÇALIŞMASI YAPAN,") + kSatirSonu + okul +
            kSatirSonu +
            QStringLiteral("ÖĞRENCİLERİNİN VELİ FİŞ DİLEKÇESİ İLE İŞYERİNE YAZILAN STAJ MEKTUBU"));
    // The directorate line is built once for Label41 and Label43, as the place line below is for
    // Label42 and Label44, so each pair stays identical.
    const QString mudurluk = okul + QStringLiteral(" MÜDÜRLÜĞÜNE");
    yaz(rapor, "Label41", mudurluk);
    yaz(rapor, "Label43", mudurluk);
    const QString yer = StajYerSatiri(k.gIlAdi, k.gIlceAdi) + kSatirSonu;
    yaz(rapor, "Label42", yer);
    yaz(rapor, "Label44", yer);
    yaz(rapor, "Field13", StajAntetMetni(k.gIlAdi, k.gIlceAdi, okul));
    // The date keeps its own line even when it is empty, so the signature lines below it do not
    // move up.
    yaz(rapor, "Field10",
        m_girdiler.tarih + kSatirSonu + QStringLiteral("Velisinin adresi,") + kSatirSonu +
            QStringLiteral("Adı ve Soyadı,") + kSatirSonu + QStringLiteral("İmzası"));
    yaz(rapor, "Field20",
        m_girdiler.tarih + kSatirSonu + QStringLiteral("Kurum yetkilisinin") + kSatirSonu +
            QStringLiteral("Adı ve Soyadı,") + kSatirSonu + QStringLiteral("İmzası"));
    yaz(rapor, "Field22", QStringLiteral("Sayı :"));
    yaz(rapor, "Field24", m_girdiler.sayi);
    // The duration is spread over three controls: Field16 the caption, Field15 the typed number,
    // Field17 the unit.
    yaz(rapor, "Field16", QStringLiteral("Staj süresi  : "));
    yaz(rapor, "Field15", m_girdiler.gun);
    yaz(rapor, "Field17", QStringLiteral("iş günü."));
    mudurYaz(rapor);
}

void AR_S_STAJMEKTUBU::ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    // The members are set by position and are all strings, so a swapped pair would compile and
    // print wrong data. Ek4 is the letter's entry date, already dotted, or empty when the stored
    // date is not full.
    const StajMektubuOgrencisi o{
        satir.hucre(ogrenci_sutunu::Numara), adSoyad(satir), satir.hucre(ogrenci_sutunu::Sinif),
        satir.hucre(ogrenci_sutunu::AlanDal), satir.hucre(staj_sutunu::Ek4)};
    const StajMektubuGirdileri g{m_girdiler.tarih, m_girdiler.gun, m_girdiler.sayi,
                                 m_girdiler.baslama, m_girdiler.bitis};
    // For the letter Ek2 holds the workplace address, not a date as on the check sheet; it is
    // printed twice, in Field12 and Field19.
    const QString adres = satir.hucre(staj_sutunu::Ek2);
    yaz(rapor, "Field11", VeliDilekcesiMetni(o, g));
    yaz(rapor, "Field12", QStringLiteral("Staj yapacağı işyeri adresi : ") + adres);
    yaz(rapor, "Field23", satir.hucre(ogrenci_sutunu::Isyeri) + QLatin1Char(','));
    yaz(rapor, "Field14", OkulMektubuMetni(o, g));
    yaz(rapor, "Field18", IsyeriOnayMetni(o));
    yaz(rapor, "Field19", QStringLiteral("İşyeri adresi : ") + adres);
}

// --- the check sheet --------------------------------------------------------------------------

AR_S_STAJ::AR_S_STAJ(const grid::SpreadGrid& ogrenciler, QString listeTarihi)
    : StajBelgeIsleyicisi(ogrenciler), m_listeTarihi(std::move(listeTarihi))
{
}

void AR_S_STAJ::reportStart(report::Report& rapor)
{
    StajBelgeIsleyicisi::reportStart(rapor);
    yaz(rapor, "Label1",
        RaporOkulAdi() + QStringLiteral(" ÖĞRENCİLERİNİN OKUL DIŞI STAJ ÇALIŞMALARININ "
                                        "KONTROLÜNÜ GÖSTERİR BELGE"));
    mudurYaz(rapor);
}

// On this sheet Ek2 is the entry date and Ek3 the coordinator teacher.
void AR_S_STAJ::ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    yaz(rapor, "Field1", satir.hucre(ogrenci_sutunu::Numara));
    yaz(rapor, "Field2", satir.hucre(ogrenci_sutunu::Sinif));
    yaz(rapor, "Field3", satir.hucre(ogrenci_sutunu::AlanDal));
    yaz(rapor, "Field4", adSoyad(satir));
    yaz(rapor, "Field5", satir.hucre(ogrenci_sutunu::Isyeri));
    // The grid cell keeps the date as stored, so the dots are put in here: "01092023" prints as
    // "01.09.2023".
    yaz(rapor, "Field6", NoktaliTarih(satir.hucre(staj_sutunu::Ek2)));
    yaz(rapor, "Field7", QString(34, u'.'));
    // The doubled line end leaves an empty line between the list date and the teacher's caption
    // and name.
    yaz(rapor, "Field8",
        m_listeTarihi + kSatirSonu + kSatirSonu + QStringLiteral("Öğretmenin") + kSatirSonu +
            satir.hucre(staj_sutunu::Ek3));
}

// --- the evaluation sheet ---------------------------------------------------------------------

AR_S_STAJDEG::AR_S_STAJDEG(const grid::SpreadGrid& ogrenciler, QString listeTarihi)
    : StajBelgeIsleyicisi(ogrenciler), m_listeTarihi(std::move(listeTarihi))
{
}

void AR_S_STAJDEG::reportStart(report::Report& rapor)
{
    StajBelgeIsleyicisi::reportStart(rapor);
    const QString okul = RaporOkulAdi();
    yaz(rapor, "Label1",
        okul + QStringLiteral(" ÖĞRENCİLERİNİN") + kSatirSonu +
            QStringLiteral("FABRİKA ve İŞYERLERİNDE ÇALIŞANLARIN STAJ ÇALIŞMALARINI") + kSatirSonu +
            QStringLiteral("DEĞERLENDİRME BELGESİ"));
    yaz(rapor, "TXT_TARIH", m_listeTarihi);
    yaz(rapor, "Label32", okul);
    yaz(rapor, "Label58", kurumAyarlari().gIlAdi);
    mudurYaz(rapor);
}

void AR_S_STAJDEG::ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    // The separator is part of the value, so an empty cell still prints " : ".
    const QString ayrac = QStringLiteral(" : ");
    yaz(rapor, "Field_No", ayrac + satir.hucre(ogrenci_sutunu::Numara));
    yaz(rapor, "Field_Sinif", ayrac + satir.hucre(ogrenci_sutunu::Sinif));
    yaz(rapor, "Field_Ad", ayrac + adSoyad(satir));
    yaz(rapor, "Field_Bolum", ayrac + satir.hucre(ogrenci_sutunu::AlanDal));
    // Field_Okul receives the workplace cell; the school's name went to Label32 at the start.
    yaz(rapor, "Field_Okul", ayrac + satir.hucre(ogrenci_sutunu::Isyeri));
}

// --- the skill sheet --------------------------------------------------------------------------

AR_S_STAJDEG_BECERI::AR_S_STAJDEG_BECERI(const grid::SpreadGrid& ogrenciler, QString listeTarihi,
                                         int yariyil, QStringList kriterler)
    : StajBelgeIsleyicisi(ogrenciler), m_listeTarihi(std::move(listeTarihi)), m_yariyil(yariyil),
      m_kriterler(std::move(kriterler))
{
}

void AR_S_STAJDEG_BECERI::reportStart(report::Report& rapor)
{
    StajBelgeIsleyicisi::reportStart(rapor);
    yaz(rapor, "LBL_OKUL", RaporOkulAdi());
    // A half-year other than 1 prints as 2, so the heading can only show one of the two.
    yaz(rapor, "LBL_DONEM",
        oturum().gDersYili + QStringLiteral(" EĞİTİM ÖĞRETİM YILI ") +
            QString::number(m_yariyil == 1 ? 1 : 2) + QStringLiteral(" .YARIYIL"));
    yaz(rapor, "TXT_TARIH", m_listeTarihi);
    // Controls count from FLD_1 and the list from 0. value() gives an empty string past the end,
    // so a short list leaves the remaining rows blank instead of failing. The temporary Latin-1
    // name lives until the yaz call returns, so its pointer stays valid.
    for (int i = 1; i <= kBeceriSatirSayisi; ++i)
        yaz(rapor, QStringLiteral("FLD_%1").arg(i).toLatin1().constData(),
            QLatin1Char(' ') + m_kriterler.value(i - 1).trimmed());
}

void AR_S_STAJDEG_BECERI::ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    const QLatin1Char bosluk(' ');
    yaz(rapor, "Field_No", bosluk + satir.hucre(ogrenci_sutunu::Numara));
    yaz(rapor, "Field_Sinif", bosluk + satir.hucre(ogrenci_sutunu::Sinif));
    yaz(rapor, "Field_Ad", bosluk + adSoyad(satir));
    yaz(rapor, "Field_Bolum", bosluk + satir.hucre(ogrenci_sutunu::AlanDal));
    yaz(rapor, "Field_Isletme", bosluk + satir.hucre(ogrenci_sutunu::Isyeri));
    // The teacher is the only extra column of the evaluation list, hence Ek1.
    yaz(rapor, "Field_Ogretmen", bosluk + satir.hucre(staj_sutunu::Ek1));
}

// --- the end evaluation -----------------------------------------------------------------------

AR_S_STAJSONU1::AR_S_STAJSONU1(const grid::SpreadGrid& ogrenciler, QString tarih, QString saat)
    : StajBelgeIsleyicisi(ogrenciler), m_tarih(std::move(tarih)), m_saat(std::move(saat))
{
}

void AR_S_STAJSONU1::reportStart(report::Report& rapor)
{
    StajBelgeIsleyicisi::reportStart(rapor);
    // The hours are set between equals signs: "300" gives "=300= SAAT ...". The same text is used
    // again in Label33.
    yaz(rapor, "Label1",
        RaporOkulAdi() + QStringLiteral(" ÖĞRENCİLERİNİN") + kSatirSonu + QLatin1Char('=') +
            m_saat + QStringLiteral("= SAAT STAJ ÇALIŞMALARINI OKULDA YAPANLAR İÇİN,") +
            kSatirSonu + QStringLiteral("STAJ SONU DEĞERLENDİRME BELGESİDİR."));
    yaz(rapor, "Label33",
        QString(10, u' ') + m_saat + QLatin1Char(' ') +
            QStringLiteral("saatlik çalışmasını atelyemizde yapan öğrencinin,staj sonu "
                           "değerlendirmesi yukarıda gösterildiği gibi kararlaştırılmıştır."));
    yaz(rapor, "Field11",
        QStringLiteral("İlgili Müdür Yardımcılarına,") + kSatirSonu +
            QStringLiteral("Öğrenci dosya ve kayıtlarına işlenerek") + kSatirSonu +
            QStringLiteral("saklanması rica olunur."));
}

// All values of the row are written before the dotting loop at the end, which inspects the
// finished controls. A field written after the loop would miss its blank.
void AR_S_STAJSONU1::ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    const QString ayrac = QStringLiteral(" : ");
    yaz(rapor, "Field1", ayrac + satir.hucre(ogrenci_sutunu::Numara));
    yaz(rapor, "Field2", ayrac + satir.hucre(ogrenci_sutunu::Sinif));
    yaz(rapor, "Field4", ayrac + adSoyad(satir));
    // Ek2 is the entry date and Ek3 the leaving date, both as stored. An empty one becomes " :
    // ..", a form the loop below recognises.
    yaz(rapor, "Field6", ayrac + NoktaliTarih(satir.hucre(staj_sutunu::Ek2)));
    yaz(rapor, "Field10", ayrac + NoktaliTarih(satir.hucre(staj_sutunu::Ek3)));
    yaz(rapor, "Field12", satir.hucre(staj_sutunu::Ek4));
    yaz(rapor, "Field13", QString(46, u'.'));
    yaz(rapor, "Field14", QString(46, u'.'));
    // The underscore pattern is not empty text, so the loop leaves it as it is.
    yaz(rapor, "Field8", m_tarih.trimmed().isEmpty() ? QStringLiteral("__/__/____") : m_tarih);
    mudurYaz(rapor);
    // Every empty line of the page becomes a dotted blank for the hand (an empty date too).
    for (int i = 1; i <= 20; ++i) {
        // Numbers without a control on the page are skipped.
        report::Control* c = rapor.control(QStringLiteral("Field%1").arg(i));
        if (!c)
            continue;
        // Trimming reduces the empty forms to three: nothing, ":" from a bare separator, and ":
        // .." from an empty date. For example an empty Ek2 was written as " : ..", trims to ": .."
        // and is replaced by the separator and 39 dots.
        const QString metin = c->value().toString().trimmed();
        if (metin.isEmpty() || metin == QStringLiteral(":") || metin == QStringLiteral(": .."))
            c->setValue(QStringLiteral(" : ") + QString(39, u'.'));
    }
}

} // namespace nuvri
