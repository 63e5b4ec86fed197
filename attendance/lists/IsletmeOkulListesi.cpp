// The workplace and school attendance lists.
#include "attendance/lists/IsletmeOkulListesi.h"

#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/IniFiles.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporAktarim.h"
#include "core/settings/Aramalar.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/SmsMetinleri.h"
#include "platform/db/Database.h"
#include "platform/report/Layout.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "settings/teachers/OgretmenFoto.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <utility>

namespace nuvri {

namespace {

const QColor kGriGun(224, 224, 224);

// Day 1 prints in Field46 and day 31 in Field76, just before the total in Field77. Field45 belongs
// to no day, and both layouts blank it.
QString gunAlani(int gun)
{
    return QStringLiteral("Field%1").arg(45 + gun);
}

// Whether the day is a school day of the pattern (its weekday's character is "0"); a day the
// month does not have counts as a school day.
bool okulGunuMu(const QString& desen, const DevamListesiAyi& ay, int gun)
{
    // Monday is 1 and reads the pattern's first character. With "0011100" a Tuesday reads "0" and
    // is a school day, while a Wednesday reads "1" and is a workplace day.
    const int h = ay.haftaGunu(gun);
    return h == 0 || desen.mid(h - 1, 1) == QLatin1String("0");
}

// For a one-sided list the two truth values must agree: the school list keeps school days, the
// workplace list keeps the others.
bool taraftaMi(DevamTarafi taraf, bool okulGunu)
{
    return taraf == DevamTarafi::Ikisi || (taraf == DevamTarafi::Okul) == okulGunu;
}

// The weekday pattern of a work-day code, "0000000" for an empty or unknown one.
QString gunDeseni(const QString& gunKodu)
{
    // The call leaves its result in yardimciSonuclar(), so the pattern must be read straight after
    // it. A result that is not seven characters long is replaced by all zeros, which makes each
    // weekday a school day.
    IsletmeGunKoduOku(gunKodu);
    const QString desen = yardimciSonuclar().gIsletmeGunDetayi;
    return desen.size() == 7 ? desen : QStringLiteral("0000000");
}

// The fields that both layouts fill the same way.
void ortakAlanlar(report::Report& rapor, const DevamListesiSecimi& secim)
{
    const OturumBilgisi& o = oturum();
    BelgeAlaniYaz(rapor, QStringLiteral("baslik"), DevamListesiBasligi(secim.taraf));
    BelgeAlaniYaz(rapor, QStringLiteral("tarih"), secim.tarih);
    BelgeAlaniYaz(rapor, QStringLiteral("donem"), o.gDersYili + QStringLiteral(" ÖĞRETİM YILI"));
    // The position of the month indexes the term tables from 1; outside their range the month
    // field is left unwritten instead of reading past the table.
    const int p = o.gIslemAySirasi;
    if (p >= 1 && p <= DonemAyTablosu::kAySayisi)
        BelgeAlaniYaz(rapor, QStringLiteral("ay"),
                      QStringLiteral("%1/%2").arg(donemAyTablosu().gYilKodu[p]).arg(donemAyTablosu().gAyAdi[p]));
    BelgeAlaniYaz(rapor, QStringLiteral("Label9"), DevamListesiAciklamasi(secim.isletmeIsareti, secim.okulIsareti));
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_ONAY"), kurumAyarlari().gKoordMudur);
}

void gunleriYaz(report::Report& rapor, const DevamGunSatiri& satir, bool golge)
{
    // All day fields are written, empty ones too, because the fields are reused for the next
    // student and would otherwise keep the previous row's codes. Days count from 1 while the array
    // counts from 0.
    for (int g = 1; g <= kDevamGunSayisi; ++g) {
        const DevamGunHucresi& h = satir.gunler[static_cast<size_t>(g - 1)];
        BelgeAlaniYaz(rapor, gunAlani(g), h.metin);
        if (!golge)
            continue;
        // White is set explicitly for the same reason: a day shaded for one student would stay
        // grey for the next.
        if (report::Control* c = rapor.control(gunAlani(g)))
            c->setBackColor(h.gri ? kGriGun : QColor(Qt::white));
    }
}

}  // namespace

// Both boxes ticked let everyone through. With neither ticked, a student passes when his day
// string holds anything but blanks, so a string of zeros passes and a student without a record
// does not. With one box ticked, the presence of a code decides.
bool DevamFiltresindenGecer(const QString& gunler, bool olanlar, bool olmayanlar)
{
    if (olanlar && olmayanlar)
        return true;
    if (!olanlar && !olmayanlar)
        return !gunler.trimmed().isEmpty();
    // Blanks and zeros are not codes: "00X0" leaves "X" and counts as having entries, "0 00"
    // leaves nothing and counts as having none. Any other character counts as an entry, whatever
    // its meaning for the totals.
    QString kodlar = gunler;
    kodlar.remove(u' ');
    kodlar.remove(u'0');
    return olanlar ? !kodlar.isEmpty() : kodlar.isEmpty();
}

// The calendar holds one character per day and "0" marks a working day. A day beyond the end of
// the string is not a working day.
bool DevamListesiAyi::calismaGunu(int gun) const
{
    return gun >= 1 && gun <= takvim.size() && takvim.at(gun - 1) == u'0';
}

// Gives 1 for Monday to 7 for Sunday, and 0 for a day the month lacks, such as 31 April.
// okulGunuMu relies on that 0.
int DevamListesiAyi::haftaGunu(int gun) const
{
    const QDate tarih(yil, ay, gun);
    return gun <= gunSayisi && tarih.isValid() ? tarih.dayOfWeek() : 0;
}

DevamListesiAyi CalismaAyi()
{
    const OturumBilgisi& o = oturum();
    DevamListesiAyi a;
    a.yil = o.gIslemYili;
    a.ay = o.gIslemAyi;
    // A month outside 1 to 12 gets no days at all, so both day builders leave its cells without
    // text.
    a.gunSayisi = o.gIslemAyi >= 1 && o.gIslemAyi <= 12 ? AyGunSayisi(o.gIslemYili, static_cast<qint16>(o.gIslemAyi)) : 0;
    const int p = o.gIslemAySirasi;
    // Without a valid term position the calendar is all blanks, which means no working days.
    a.takvim = p >= 1 && p <= DonemAyTablosu::kAySayisi ? donemAyTablosu().gTakvimTatil[p]
                                                        : QString(kDevamGunSayisi, u' ');
    return a;
}

DevamDusumleri OkulDusumleri()
{
    const KurumAyarlari& k = kurumAyarlari();
    return {NullToFalse(k.gRaporDusumu), NullToFalse(k.gSevkDusumu), NullToFalse(k.gIzinDusumu)};
}

// Totals are kept as whole numbers of half days, so no fractions are added up. 5 halves print as
// "2,5", 4 as "2", 1 as "0,5"; nothing prints for 0.
QString YarimGunSayisi(int yarimGun)
{
    if (yarimGun <= 0)
        return QString();
    QString metin = QString::number(yarimGun / 2);
    if (yarimGun % 2)
        metin += QStringLiteral(",5");
    return metin;
}

// Each day passes through the calendar first, then the chosen side, then its code. Whatever falls
// out at an earlier step adds nothing to the totals. For codes D, R and Y with report deduction
// and half days on, the unexcused total is 3 halves, the excused 2 and the overall 5, printed as
// "1,5", "1" and "2,5".
DevamGunSatiri IsletmeListesiGunleri(const QString& gunler, const QString& desen, const DevamListesiAyi& ay,
                                     const DevamListesiSecimi& secim, const DevamDusumleri& dusumler)
{
    DevamGunSatiri s;
    for (int g = 1; g <= kDevamGunSayisi; ++g) {
        DevamGunHucresi& h = s.gunler[static_cast<size_t>(g - 1)];
        // The calendar wins over the record here: a code stored on a non-working day neither
        // prints nor counts, and the cell turns grey. AyListesiGunleri treats such codes
        // differently.
        if (!ay.calismaGunu(g)) {
            h.gri = true;
            continue;
        }
        const bool okulGunu = okulGunuMu(desen, ay, g);
        if (g > ay.gunSayisi || !taraftaMi(secim.taraf, okulGunu))
            continue;
        QString kod = TurkceBuyukHarf(gunler.mid(g - 1, 1).trimmed());
        // A stored X is shown as D, so the tests below need to know only one of the two letters.
        if (kod == QLatin1String("X"))
            kod = QStringLiteral("D");
        // A day without a code shows the mark of its side, chosen by the student's weekday
        // pattern.
        if (kod.isEmpty())
            kod = (okulGunu ? secim.okulIsareti : secim.isletmeIsareti).trimmed();
        h.metin = kod;
        if (kod == QLatin1String("D") || kod == QLatin1String("C")) {
            s.ozursuzYarim += 2;
            // Report, referral and leave days count as excused only when the school's matching
            // setting is on. With the setting off the letter still prints but adds nothing.
            s.toplamYarim += 2;
        } else if ((kod == QLatin1String("R") && dusumler.rapor) || (kod == QLatin1String("S") && dusumler.sevk) ||
                   (kod == QStringLiteral("İ") && dusumler.izin)) {
            s.ozurluYarim += 2;
            s.toplamYarim += 2;
        } else if (kod == QLatin1String("Y")) {
            // A half day adds one half, against two for a full day. When half days are not wanted
            // the letter is removed as well, so the row never shows a Y that its total leaves out.
            if (secim.yarimGunler) {
                s.ozursuzYarim += 1;
                s.toplamYarim += 1;
            } else {
                h.metin.clear();
            }
        }
    }
    return s;
}

// Unlike the workplace list, this one fills only the overall total and does not ask for the
// school's deduction settings. With half days on, the codes X, R and Y give 2 + 2 + 1 = 5 halves,
// printed as "2,5".
DevamGunSatiri AyListesiGunleri(const QString& gunler, const QString& desen, const DevamListesiAyi& ay,
                                const DevamListesiSecimi& secim)
{
    DevamGunSatiri s;
    // Days past the end of the month keep their empty cells, which gunleriYaz then writes as
    // blanks.
    for (int g = 1; g <= qMin(ay.gunSayisi, kDevamGunSayisi); ++g) {
        const bool okulGunu = okulGunuMu(desen, ay, g);
        if (!taraftaMi(secim.taraf, okulGunu))
            continue;
        QString& metin = s.gunler[static_cast<size_t>(g - 1)].metin;
        // Only working days get a mark, but the code below is read for non-working days too. A
        // code stored on a holiday therefore prints and counts in this list.
        if (ay.calismaGunu(g))
            metin = (okulGunu ? secim.okulIsareti : secim.isletmeIsareti).trimmed();
        const QString kod = TurkceBuyukHarf(gunler.mid(g - 1, 1).trimmed());
        // Blank and "0" both mean that nothing was recorded, so the mark set above stays.
        if (kod.isEmpty() || kod == QLatin1String("0"))
            continue;
        if (kod == QLatin1String("X")) {
            metin = QStringLiteral("D");
            s.toplamYarim += 2;
        } else if (kod == QLatin1String("Y")) {
            metin = secim.yarimGunler ? kod : QString();
            if (secim.yarimGunler)
                s.toplamYarim += 1;
        } else if (kod == QLatin1String("F") || kod == QLatin1String("U")) {
            // These two codes replace the mark and print, but they are not absences and add
            // nothing.
            metin = kod;
        } else if (kod == QLatin1String("G")) {
            // G empties the cell, removing even the mark, and adds nothing.
            metin.clear();
        } else {
            // Every remaining code counts as a full day, R, S and İ among them.
            metin = kod;
            s.toplamYarim += 2;
        }
    }
    return s;
}

QString DevamListesiBasligi(DevamTarafi taraf)
{
    const QString tur = taraf == DevamTarafi::Isletme ? QStringLiteral("AYLIK İŞLETME")
                        : taraf == DevamTarafi::Okul  ? QStringLiteral("AYLIK OKUL")
                                                      : QStringLiteral("AYLIK TOPLU");
    return RaporOkulAdi() + QStringLiteral(" ÖĞRENCİLERİNİN ") + tur + QStringLiteral(" DEVAM-DEVAMSIZLIKLARINI BİLDİRME FORMU");
}

QString DevamListesiAciklamasi(const QString& isletmeIsareti, const QString& okulIsareti)
{
    QString metin = QStringLiteral("R: RAPOR  Y: YARIM  İ: İZİNLİ   D: DEVAMSIZ   S: SEVK   F: FAALİYET");
    // The two marks are explained together, and the workplace mark decides whether they appear.
    if (!isletmeIsareti.trimmed().isEmpty())
        metin += QStringLiteral("  ") + isletmeIsareti.trimmed() + QStringLiteral(": İŞLETME  ") + okulIsareti.trimmed() +
                 QStringLiteral(": OKUL");
    return metin;
}

// --- the marks file --------------------------------------------------------------------------------

QString DevamIsaretDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("DVM_BLD_ISARET.INI"));
}

DevamIsaretleri DevamIsaretleriOku()
{
    DevamIsaretleri isaretler;
    const QString dosya = DevamIsaretDosyasi();
    // On first use the file is created with the default marks. The result of the write is not
    // checked, so a folder that cannot be written to still gives a usable list.
    if (!QFile::exists(dosya)) {
        DevamIsaretleriYaz(isaretler);
        return isaretler;
    }
    // A file carried over from the old program is Windows-1254; ours is UTF-8.
    const QStringList satirlar = MetinSatirlariOku(dosya).value_or(QStringList());
    // The first line is the workplace mark and the second the school mark. A missing line, or a
    // file that could not be read, gives an empty mark, and days without a code then stay blank.
    isaretler.isletme = satirlar.value(0).trimmed();
    isaretler.okul = satirlar.value(1).trimmed();
    return isaretler;
}

// The order of the two lines must stay the one DevamIsaretleriOku expects, since the file has no
// keys.
bool DevamIsaretleriYaz(const DevamIsaretleri& isaretler)
{
    return MetinSatirlariYaz(DevamIsaretDosyasi(),
                             {isaretler.isletme.trimmed(), isaretler.okul.trimmed()});
}

// --- the list by workplace -------------------------------------------------------------------------

QList<DevamIsletmesi> OgretmenIsletmeleri(const QString& ogretmenAdSoyad)
{
    QList<DevamIsletmesi> isletmeler;
    QSet<QString> gorulen;
    // The left join keeps workplaces that have no card; their telephone and e-mail come back null.
    // The teacher is matched by first name and surname joined with a space, so the argument must
    // have the same form.
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT DISTINCT ") +
                 IsletmeAdiKirpik(u"o.ogr_calistigi_isyerinin_adi") +
                 QStringLiteral(", i.K_Telefon, i.K_EMail FROM OgrenciBilgisi o LEFT JOIN "
                                "isletme_bilgisi i ON ") +
                 IsletmeAdiEsit(u"i.K_Adi", u"o.ogr_calistigi_isyerinin_adi") +
                 QStringLiteral(
                     " WHERE TRIM(COALESCE(o.Ogr_Ogretmen_Adi, '') || ' ' || "
                     "COALESCE(o.Ogr_Ogretmen_Soyadi, '')) = ?1 "
                     "AND TRIM(COALESCE(o.ogr_calistigi_isyerinin_adi, '')) <> '' ORDER BY 1"),
             {ogretmenAdSoyad})) {
        const QString ad = NullTrim(s.at(0));
        // DISTINCT works on the whole row, so a workplace with two cards that differ in telephone
        // or e-mail arrives twice. Only the first row of a name is kept.
        if (gorulen.contains(ad))
            continue;
        gorulen.insert(ad);
        isletmeler << DevamIsletmesi{true, ad, NullTrim(s.at(1)), NullTrim(s.at(2)), IsletmePdfYolu(ad)};
    }
    return isletmeler;
}

namespace {

// Returns an empty path when nothing usable remains of the name, or when the finished path would
// lie outside the e-mail folder. Callers must test for the empty result before writing.
QString ePostaDosyasi(const QString& parca, const QString& onEk, const QString& sonEk)
{
    const QString guvenli = GuvenliDosyaAdiParcasi(parca);
    if (guvenli.isEmpty())
        return QString();
    const QString yol = EPostaKlasoru() + u'/' + onEk + guvenli + sonEk;
    return DosyaKlasorunIcinde(EPostaKlasoru(), yol) ? yol : QString();
}

}  // namespace

QString IsletmePdfYolu(const QString& isletmeAdi)
{
    QString ad = isletmeAdi.trimmed();
    return ePostaDosyasi(SMSMetniDuzelt(ad), QString(), QStringLiteral("DevamsizlikFormu.PDF"));
}

QString IsletmeExcelYolu(const QString& isletmeAdi)
{
    return ePostaDosyasi(DosyaAdiDuzenle(isletmeAdi.trimmed()), QStringLiteral("devamsizlik_"), QStringLiteral(".xls"));
}

// Reads the month's day strings once into a hash, then runs one student query per ticked
// workplace. The students of one workplace stay next to each other in the result, and the layout
// relies on this to group them and to print the workplace's heading.
QList<IsletmeListesiOgrencisi> IsletmeListesiOgrencileri(const QList<DevamIsletmesi>& isletmeler,
                                                         const DevamListesiSecimi& secim)
{
    QList<IsletmeListesiOgrencisi> liste;
    const OturumBilgisi& o = oturum();
    // The month's combined day strings by the rows' key; a student's first row counts.
    QHash<QString, QString> aylar;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT D_OgrNo, d_toplam_devamsizlik FROM Ogrenci_Devamsizlik WHERE D_Yil = ?1 AND D_Ay_Kod = ?2"),
             {QString::number(o.gIslemYili), QString::number(o.gIslemAyi)}))
        if (!aylar.contains(s.at(0).toString()))
            aylar.insert(s.at(0).toString(), s.at(1).isNull() ? QString() : s.at(1).toString());

    // A sort column cannot be a bound parameter, so the clause is joined from one of two fixed
    // texts.
    const QString sira = secim.numaraSirasi ? QStringLiteral("Ogr_Numarasi") : QStringLiteral("Ogr_Adi, Ogr_Soyadi");
    for (const DevamIsletmesi& i : isletmeler) {
        if (!i.isaretli || i.ad.isEmpty())
            continue;
        int sayac = 0;
        for (const QVariantList& s : ogrenciDb().rows(
                 QStringLiteral(
                     "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_IsletmeGunKodu, "
                     "Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi WHERE ") +
                     IsletmeAdiEsit(u"ogr_calistigi_isyerinin_adi", u"?1") +
                     QStringLiteral(" ORDER BY ") + sira,
                 {i.ad.trimmed()})) {
            const QString numara = s.at(0).toString();
            if (IstenCikmisMi(numara, o.gIslemYili, o.gIslemAyi))
                continue;
            // The month's rows are stored under this derived key and not under the number as the
            // student table holds it, so a lookup with the plain number could miss.
            const QString anahtar = DevamsizlikAnahtarNo(numara);
            // A student without a row for the month gets a string of blanks. He then appears when
            // students without absences are asked for, and drops out when neither filter box is
            // ticked.
            const QString gunler = aylar.contains(anahtar) ? aylar.value(anahtar) : QString(kDevamGunSayisi, u' ');
            if (!DevamFiltresindenGecer(gunler, secim.olanlar, secim.olmayanlar))
                continue;
            IsletmeListesiOgrencisi ogr;
            ogr.numara = numara;
            ogr.adSoyad = s.at(1).toString() + u' ' + s.at(2).toString();
            ogr.sinif = s.at(3).toString();
            // Counted after the filters, so the printed serials have no gaps, and from 1 again for
            // each workplace.
            ogr.sira = ++sayac;
            ogr.gunler = gunler;
            ogr.isletme = i.ad;
            ogr.gunKodu = NullTrim(s.at(4));
            ogr.koordinator = NullTrim(s.at(5));
            liste << ogr;
        }
    }
    return liste;
}

Act_OgrenciIsletmeDevamsizlik1::Act_OgrenciIsletmeDevamsizlik1(QList<IsletmeListesiOgrencisi> ogrenciler,
                                                               DevamListesiSecimi secim)
    : m_ogrenciler(std::move(ogrenciler)), m_secim(std::move(secim))
{
}

void Act_OgrenciIsletmeDevamsizlik1::reportStart(report::Report& rapor)
{
    // Each run starts over: the month and the deduction settings are read afresh and the cached
    // patterns dropped, so a rerun picks up changes made in between.
    m_satir = -1;
    m_desenler.clear();
    m_ay = CalismaAyi();
    m_dusumler = OkulDusumleri();
    ortakAlanlar(rapor, m_secim);
}

bool Act_OgrenciIsletmeDevamsizlik1::fetchData(report::Report& rapor)
{
    if (++m_satir >= m_ogrenciler.size())
        return true;
    const IsletmeListesiOgrencisi& o = m_ogrenciler.at(m_satir);
    BelgeAlaniYaz(rapor, QStringLiteral("Field41"), QString::number(o.sira));
    BelgeAlaniYaz(rapor, QStringLiteral("Field42"), o.numara.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("Field43"), o.adSoyad);
    BelgeAlaniYaz(rapor, QStringLiteral("Field44"), o.sinif);
    BelgeAlaniYaz(rapor, QStringLiteral("Field45"), QString());
    // Many students share a work-day code, so its pattern is looked up once per run and then taken
    // from the hash.
    if (!m_desenler.contains(o.gunKodu))
        m_desenler.insert(o.gunKodu, gunDeseni(o.gunKodu));
    const DevamGunSatiri s = IsletmeListesiGunleri(o.gunler, m_desenler.value(o.gunKodu), m_ay, m_secim, m_dusumler);
    gunleriYaz(rapor, s, true);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OZR1"), YarimGunSayisi(s.ozurluYarim));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OZRS1"), YarimGunSayisi(s.ozursuzYarim));
    BelgeAlaniYaz(rapor, QStringLiteral("Field77"), YarimGunSayisi(s.toplamYarim));
    // The card is loaded only when the workplace changes, not for each student. On the rows
    // between, the heading fields keep their values. This works because the list holds each
    // workplace's students together.
    if (m_satir == 0 || m_ogrenciler.at(m_satir - 1).isletme != o.isletme) {
        IsletmeBilgileriYukle(o.isletme, KartSayimi::Ogrencisiz);
        BelgeAlaniYaz(rapor, QStringLiteral("isletmeadi"), o.isletme);
        BelgeAlaniYaz(rapor, QStringLiteral("telefon"), isletmeKarti().gIsletmeTelefon);
    }
    return false;
}

QVariant Act_OgrenciIsletmeDevamsizlik1::groupKey(report::Report&, const report::Group&)
{
    // The range check covers a call while no row is current: before the first fetch, when m_satir
    // is -1, or after the last one.
    return m_satir >= 0 && m_satir < m_ogrenciler.size() ? m_ogrenciler.at(m_satir).isletme : QString();
}

void Act_OgrenciIsletmeDevamsizlik1::setUpPreview(report::Report&, report::PreviewWindow& onizleme)
{
    // The returned tool is kept because previewToolClicked recognises the button by comparing
    // against it.
    m_mail = onizleme.addCustomTool(QStringLiteral("Mail"), QStringLiteral("Görünen sayfanın işletmesine gönder"));
}

bool Act_OgrenciIsletmeDevamsizlik1::previewToolClicked(report::Report&, report::PreviewWindow& onizleme, int arac)
{
    // Returning false leaves clicks on the other tools to the preview's own handling.
    if (!m_mail || onizleme.tool(arac) != m_mail)
        return false;
    IsletmeSayfalariniGonder(onizleme.document(), onizleme.currentPage(), &onizleme);
    return true;
}

namespace {

// The workplace is read back from the text printed on the page, so the layout must keep an item
// named "isletmeadi". A page without it yields an empty name.
QString sayfaninIsletmesi(const report::Page& sayfa)
{
    const report::PageItem* o = sayfa.find(QStringLiteral("isletmeadi"));
    return o ? o->text.trimmed() : QString();
}

void gonderilemedi(const QString& metin)
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Mail Gönderilemiyor"));
}

}  // namespace

// Collects all pages that carry the same workplace as the given one, in their order. If pages 0
// and 1 belong to one workplace and page 2 to another, page 1 gives 0 and 1. Pages count from 0,
// and an index out of range gives an empty document.
report::Document IsletmeninSayfalari(const report::Document& sayfalar, int sayfa)
{
    report::Document secilen;
    if (sayfa < 0 || sayfa >= sayfalar.pageCount())
        return secilen;
    const QString isletme = sayfaninIsletmesi(sayfalar.page(sayfa));
    secilen.setTitle(sayfalar.title());
    for (const report::Page& s : sayfalar.pages())
        if (sayfaninIsletmesi(s) == isletme)
            secilen.appendPage(s);
    return secilen;
}

// The address, the folder and the file name are checked in turn before anything is written. The
// first failure shows its message and ends the call, so the mail step is reached only with a
// finished workbook.
void IsletmeSayfalariniGonder(const report::Document& sayfalar, int sayfa, QWidget* ust)
{
    const report::Document gidecek = IsletmeninSayfalari(sayfalar, sayfa);
    if (gidecek.isEmpty())
        return;
    const QString isletme = sayfaninIsletmesi(gidecek.page(0));
    // The e-mail below comes from the shared card, so the card of this workplace has to be loaded
    // first; the one left from the last printed page may be another's.
    IsletmeBilgileriYukle(isletme);
    const QString adres = isletmeKarti().gIsletmeEMail.trimmed();
    if (!adres.contains(u'@')) {
        gonderilemedi(QStringLiteral("İşletme Mail Adresi Tanımlanmamış"));
        return;
    }
    if (!KlasorOlustur(EPostaKlasoru())) {
        gonderilemedi(EPostaKlasoru() + QStringLiteral(" klasörü oluşturulamadı."));
        return;
    }
    const QString dosya = IsletmeExcelYolu(isletme);
    if (dosya.isEmpty()) {
        gonderilemedi(QStringLiteral("İşletmenin adından dosya adı yapılamadı: ") + isletme);
        return;
    }
    QString hata;
    if (!RaporExcelDosyasiYaz(gidecek, dosya, &hata)) {
        gonderilemedi(hata);
        return;
    }
    EPostaIleDosyaGonder(ust, dosya, adres, QStringLiteral("Isletme Devamsizliklari"));
}

report::Document IsletmeListesiSayfalari(const QList<IsletmeListesiOgrencisi>& ogrenciler,
                                         const DevamListesiSecimi& secim)
{
    // The report is given the handler's address, so the handler is declared first and lives until
    // run() has returned the pages.
    Act_OgrenciIsletmeDevamsizlik1 isleyici(ogrenciler, secim);
    report::Report rapor(GomuluRaporDuzeni(QStringLiteral("attendance"), Act_OgrenciIsletmeDevamsizlik1::raporAdi()),
                         &isleyici);
    return rapor.run();
}

// Writes one PDF per ticked workplace and lists the mails to send; it sends nothing itself. A
// failure at one workplace is noted in `hatalar` and the loop goes on, while a missing folder ends
// the whole run. Only a file that was written gets a line in `postalar`.
IsletmePostaSonucu IsletmePdfleriniYaz(const QList<DevamIsletmesi>& isletmeler, const DevamListesiSecimi& secim)
{
    IsletmePostaSonucu sonuc;
    if (!KlasorOlustur(EPostaKlasoru())) {
        sonuc.hatalar << EPostaKlasoru() + QStringLiteral(": klasör oluşturulamadı.");
        return sonuc;
    }
    for (const DevamIsletmesi& i : isletmeler) {
        // A workplace without an e-mail address is passed over without an error entry, as there is
        // nobody to send its file to.
        if (!i.isaretli || i.eposta.trimmed().isEmpty())
            continue;
        if (i.pdfYolu.isEmpty() || !DosyaKlasorunIcinde(EPostaKlasoru(), i.pdfYolu)) {
            sonuc.hatalar << i.ad.trimmed() + QStringLiteral(": işletmenin adından dosya adı yapılamadı.");
            continue;
        }
        // The old file goes before the students are read. If the filter then leaves no students,
        // no PDF from an earlier run remains under this name to be taken for the current one.
        if (QFileInfo(i.pdfYolu).isFile() && !QFile::remove(i.pdfYolu)) {
            sonuc.hatalar << i.pdfYolu + QStringLiteral(": önceki dosya silinemedi.");
            continue;
        }
        // The list holds this one workplace, so each file contains only its own students and their
        // serials begin at 1.
        const QList<IsletmeListesiOgrencisi> ogrenciler = IsletmeListesiOgrencileri({i}, secim);
        if (ogrenciler.isEmpty())
            continue;
        QString hata;
        if (!report::writePdf(IsletmeListesiSayfalari(ogrenciler, secim), i.pdfYolu, &hata)) {
            sonuc.hatalar << i.pdfYolu + QStringLiteral(": ") + hata;
            continue;
        }
        sonuc.postalar << TopluEPostaSatiri{i.ad.trimmed(), i.eposta, i.pdfYolu, QStringLiteral("Devam Bildirim Formu")};
    }
    return sonuc;
}

// --- the list of the month ---------------------------------------------------------------------------

Act_OgrenciIsletmeDevamsizlik2::Act_OgrenciIsletmeDevamsizlik2(DevamListesiSecimi secim) : m_secim(std::move(secim)) {}

// All rows are gathered here and fetchData only walks through them. The list starts from the
// month's attendance records, so a student without a record for the month does not appear, whereas
// the workplace list fills him in with blanks.
void Act_OgrenciIsletmeDevamsizlik2::reportStart(report::Report& rapor)
{
    m_satir = -1;
    m_satirlar.clear();
    m_ay = CalismaAyi();
    ortakAlanlar(rapor, m_secim);

    // Class and work-day code of every student by the trimmed number.
    QHash<QString, std::pair<QString, QString>> ogrenciler;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT TRIM(Ogr_Numarasi), Ogr_Sinif, Ogr_IsletmeGunKodu FROM OgrenciBilgisi")))
        if (!ogrenciler.contains(s.at(0).toString()))
            ogrenciler.insert(s.at(0).toString(), {NullTrim(s.at(1)), NullTrim(s.at(2))});
    // Holds the weekday pattern per work-day code, so that each code is looked up once in this
    // run.
    QHash<QString, QString> desenler;

    const QString sira = m_secim.numaraSirasi ? QStringLiteral("D_OgrNo") : QStringLiteral("D_Ogr_Adi, D_Ogr_Soyadi");
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, d_toplam_devamsizlik FROM Ogrenci_Devamsizlik "
                            "WHERE D_Ay_Kod = ?1 AND D_Yil = ?2 ORDER BY ") + sira,
             {QString::number(m_ay.ay), QString::number(m_ay.yil)})) {
        const QString numara = s.at(0).toString();
        if (IstenCikmisMi(numara, m_ay.yil, m_ay.ay))
            continue;
        const QString gunler = s.at(3).isNull() ? QString() : s.at(3).toString();
        if (!DevamFiltresindenGecer(gunler, m_secim.olanlar, m_secim.olmayanlar))
            continue;
        // A number missing from the student table gives an empty pair: the row still prints,
        // without a class and with the pattern of an empty code.
        const auto ogrenci = ogrenciler.value(numara.trimmed());
        if (!desenler.contains(ogrenci.second))
            desenler.insert(ogrenci.second, gunDeseni(ogrenci.second));
        m_satirlar << Satir{numara, NullTrim(s.at(1)) + u' ' + NullTrim(s.at(2)), ogrenci.first, gunler,
                            desenler.value(ogrenci.second)};
    }
}

bool Act_OgrenciIsletmeDevamsizlik2::fetchData(report::Report& rapor)
{
    if (++m_satir >= m_satirlar.size())
        return true;
    const Satir& s = m_satirlar.at(m_satir);
    // The serial runs through the whole list without restarting, and it has no gaps because the
    // filters were applied in reportStart.
    BelgeAlaniYaz(rapor, QStringLiteral("fldSira"), QString::number(m_satir + 1));
    BelgeAlaniYaz(rapor, QStringLiteral("fldNo"), s.numara.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("fldAdSoyad"), s.adSoyad);
    BelgeAlaniYaz(rapor, QStringLiteral("fldSinif"), s.sinif);
    BelgeAlaniYaz(rapor, QStringLiteral("Field45"), QString());
    const DevamGunSatiri g = AyListesiGunleri(s.gunler, s.desen, m_ay, m_secim);
    // Shading is off for this layout, so the background of the day fields is left as the layout
    // defines it.
    gunleriYaz(rapor, g, false);
    BelgeAlaniYaz(rapor, QStringLiteral("Field77"), YarimGunSayisi(g.toplamYarim));
    return false;
}

}  // namespace nuvri
