// The attendance row's shared rules: key, codes, colours, lock and the working period.
#include "attendance/entry/DevamsizlikKurallari.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/GunDizileri.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

namespace {

// Held as an escape because KodHarfi, YazilanKod and TekOgrenciBirlesikKodu compare with it, and İ
// lies outside the A to Z range that KodHarfi tests.
constexpr QChar kIzin = u'\u0130'; // İ

// The month table is indexed from 1, so position 0 counts as no month. The functions that take a
// position from a caller test it here before they index the table's arrays.
bool aySirasiGecerli(int sira)
{
    return sira >= 1 && sira <= DonemAyTablosu::kAySayisi;
}

// The days of a month position of the table; 0 for a position without a month.
int ayinGunSayisi(int sira)
{
    const DonemAyTablosu& t = donemAyTablosu();
    // The conditional reads the arrays only after the range test, so position 0, which DonemGunu
    // uses for "no month", gives 0 days.
    return aySirasiGecerli(sira) ? AyGunSayisi(t.gYilKodu[sira], t.gAyKodu[sira]) : 0;
}

// "01.Mart.2024": a day of a month position written with the month's name.
QString gunMetni(int gun, int sira)
{
    // The position is not tested here: the caller must pass one that lies in the table.
    // DonemEtiketleriniHazirla does so by first asking CalismaAyiTablodaMi and by going to sira -
    // 1 only when sira is above 1.
    const DonemAyTablosu& t = donemAyTablosu();
    return QStringLiteral("%1.%2.%3").arg(gun, 2, 10, QLatin1Char('0')).arg(t.gAyAdi[sira]).arg(t.gYilKodu[sira]);
}

// The calendar text holds one character a day, day 1 at index 0. A day past its end hands
// TatilGunuMu an empty text instead of reading out of range. The day must be at least 1;
// DonemGunleriniHazirla calls this after the date has proved valid, which rules out 0.
bool takvimdeTatil(int sira, int gun)
{
    const QString& takvim = donemAyTablosu().gTakvimTatil[sira];
    const QString harf = gun <= takvim.size() ? QString(takvim.at(gun - 1)) : QString();
    return TatilGunuMu(harf, true);
}

} // namespace

QString DevamsizlikAnahtarNo(const QString& ogrNo)
{
    return AnahtarNumara(ogrNo.trimmed());
}

QString KodHarfi(const QString& kod)
{
    // One character from A to Z or İ returns unchanged, and a lone blank returns empty, both
    // without conversion. Anything else takes the slow way below: "x" becomes "X", and "R " loses
    // its blank first.
    if (kod.size() == 1) {
        const QChar c = kod.at(0);
        if (c == u' ')
            return {};
        if ((c >= u'A' && c <= u'Z') || c == kIzin)
            return kod;
    }
    return TurkceBuyukHarf(kod.trimmed());
}

QStringList DevamsizlikKodListesi(DevamKodKumesi kume)
{
    QStringList liste{QStringLiteral(" "),           QStringLiteral("X-Devamsızlık"), QStringLiteral("R-Raporlu"),
                      QStringLiteral("İ-İzinli"),    QStringLiteral("S-Sevk"),        QStringLiteral("F-Faaliyet"),
                      QStringLiteral("K-Karantina"), QStringLiteral("C-Okuldan Uzaklaştırma")};
    // U is appended last, so the first eight entries keep the same index in both windows' lists.
    if (kume == DevamKodKumesi::Toplu)
        liste << QStringLiteral("U-Ücretli Devamsızlık(MESEM)");
    return liste;
}

QString ListeKodu(const QString& listeMetni)
{
    return listeMetni.left(1);
}

QString YazilanKod(const QString& yazi, DevamKodKumesi kume)
{
    const QString m = yazi.trimmed();
    // The length is tested after trimming, so " x " gives X while "xx" and an empty cell give the
    // empty text.
    if (m.size() != 1)
        return {};
    switch (m.at(0).unicode()) {
    case u'x': case u'X': return QStringLiteral("X");
    case u'r': case u'R': return QStringLiteral("R");
    case u'i': case u'\u0131': case u'I': case u'\u0130': return QString(kIzin);
    case u's': case u'S': return QStringLiteral("S");
    case u'f': case u'F': return QStringLiteral("F");
    case u'k': case u'K': return QStringLiteral("K");
    case u'c': case u'C': return QStringLiteral("C");
    // Y and U count as typing errors outside the bulk window and clear the cell there like any
    // unknown letter.
    case u'y': case u'Y': return kume == DevamKodKumesi::Toplu ? QStringLiteral("Y") : QString();
    case u'u': case u'U': return kume == DevamKodKumesi::Toplu ? QStringLiteral("U") : QString();
    default: return {};
    }
}

QString TekOgrenciKodu(const QString& yazi)
{
    const QString m = TurkceBuyukHarf(yazi.trimmed());
    if (m.isEmpty() || !QStringLiteral("XYRİSFKCU").contains(m))
        return {};
    return m;
}

QChar TekOgrenciBirlesikKodu(QChar isletme, QChar okul)
{
    // Both codes are joined and capitalised once, so the search below need not know which side a
    // letter came from. The capitals turn i into İ and ı into I, which is why the İ test also
    // accepts I.
    const QString kodlar = TurkceBuyukHarf(QString(isletme) + okul);
    // I and ı are leave days here as well as i and İ.
    const auto tutar = [&kodlar](QChar kod) {
        return kodlar.contains(kod) || (kod == kIzin && kodlar.contains(u'I'));
    };
    // The order of the letters in this text is the precedence. With S from the workplace and R
    // from the school the joined text is "SR"; X is not found, R is, and R is returned before S is
    // tried.
    for (QChar kod : QStringLiteral("XRİSFKCYU"))
        if (tutar(kod))
            return kod;
    return u' ';
}

QColor GunRengiRenk(GunRengi renk)
{
    // The window colour leaves the switch and shares the white return with any value outside the
    // enum.
    switch (renk) {
    case GunRengi::Gri: return QColor(128, 128, 128);
    case GunRengi::Isletme: return QColor(192, 255, 192);
    case GunRengi::Okul: return QColor(192, 192, 255);
    case GunRengi::Pencere: break;
    }
    return QColor(Qt::white);
}

GunRengi RenktenGunRengi(const QColor& c)
{
    if (!c.isValid())
        return GunRengi::Pencere;
    // The three comparison values come from GunRengiRenk, so a colour changed there is still
    // recognised here. They are computed once, on the first call with a valid colour.
    static const QRgb gri = GunRengiRenk(GunRengi::Gri).rgb();
    static const QRgb isletme = GunRengiRenk(GunRengi::Isletme).rgb();
    static const QRgb okul = GunRengiRenk(GunRengi::Okul).rgb();
    // rgb() leaves out transparency, so two colours that differ in alpha alone give the same
    // meaning.
    const QRgb rgb = c.rgb();
    return rgb == isletme ? GunRengi::Isletme : rgb == okul ? GunRengi::Okul : rgb == gri ? GunRengi::Gri : GunRengi::Pencere;
}

QColor HataliKodRengi()
{
    return QColor(192, 0, 0);
}

bool AyKilitliMi(int aySirasi)
{
    // A position outside the table counts as not locked, so false does not prove that the month
    // exists.
    return aySirasiGecerli(aySirasi) && donemAyTablosu().gAyKilit[aySirasi] != 0;
}

bool CalismaAyiTablodaMi()
{
    const OturumBilgisi& o = oturum();
    return AyTablodaVarMi(o.gIslemYili, static_cast<qint16>(o.gIslemAyi));
}

bool CalismaAyiKilitliMi()
{
    // False means either "open" or "not in the table". Code that must tell the two apart asks
    // CalismaAyiTablodaMi first, as DevamKaydiYapilabilir does.
    return CalismaAyiTablodaMi() && AyKilitliMi(oturum().gIslemAySirasi);
}

QString AyKilitliMesaji()
{
    return QStringLiteral("SEÇTİĞİNİZ AY KİLİTLİ.\n\nİŞLEM YAPABİLMENİZ İÇİN KİLİDİ AÇILMALIDIR...");
}

bool AyYazilamazMi(int aySirasi)
{
    if (!aySirasiGecerli(aySirasi))
        return false;
    const DonemAyTablosu& t = donemAyTablosu();
    // The lock in the loaded table is tested first, so the year database is asked only when the
    // table still shows the month open.
    return t.gAyKilit[aySirasi] != 0 ||
           AyBaskasincaKilitlendi(ogrenciDb(), t.gYilKodu[aySirasi], t.gAyKodu[aySirasi]);
}

QString AyKilitlendiMesaji(int aySirasi)
{
    const DonemAyTablosu& t = donemAyTablosu();
    return aySirasiGecerli(aySirasi) ? AyBaskasincaKilitlendiMesaji(t.gYilKodu[aySirasi], t.gAyKodu[aySirasi])
                                     : QString();
}

bool DevamKaydiYapilabilir(bool yazmaHakki)
{
    // YazmaHakkiKontrol comes first and ends the check, so a user without the right sees one
    // message and not also one about the month.
    if (!YazmaHakkiKontrol(yazmaHakki))
        return false;
    const OturumBilgisi& o = oturum();
    // An empty text stands for "no obstacle". The missing month is tested before the lock because
    // CalismaAyiKilitliMi is false for a month that is not in the table.
    QString engel;
    if (!CalismaAyiTablodaMi())
        engel = AyTablodaYokMesaji(o.gIslemYili, static_cast<qint16>(o.gIslemAyi));
    else if (CalismaAyiKilitliMi())
        engel = AyKilitliMesaji();
    if (engel.isEmpty())
        return true;
    ui::messageBox(engel, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    return false;
}

void DevamKayitHatasiGoster(const QString& neden)
{
    ui::messageBox(QStringLiteral("Devamsızlıklar kaydedilemedi; öğrencinin kayıtları değiştirilmedi.\n") + neden,
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
}

std::vector<DonemParcasi> DonemParcalari()
{
    if (!CalismaAyiTablodaMi())
        return {};
    const int sira = oturum().gIslemAySirasi;
    // With the setting at 0 the day positions equal the day numbers: a February of 29 days gives
    // the one segment 1 to 29, and positions 30 and 31 belong to no segment.
    if (kurumAyarlari().gCalismaAraligi == 0)
        return {{sira, 1, ayinGunSayisi(sira)}};
    // The first position has no month before it in the table, so positions 1 to 17 stay outside
    // the period.
    if (sira <= 1)
        return {{sira, 18, kDevamGunSayisi}};
    const int onceki = ayinGunSayisi(sira - 1);
    // Days 15 to n are n - 14 days: a month of 28 days fills positions 1 to 14, one of 30 fills 1
    // to 16. 31 falls to the fixed 17. Positions between son and 18 lie in no segment.
    const int son = onceki >= 28 && onceki <= 30 ? onceki - 14 : 17;
    return {{sira - 1, 1, son}, {sira, 18, kDevamGunSayisi}};
}

DonemGunleri DonemGunleriniHazirla()
{
    DonemGunleri gunler{};
    const KurumAyarlari& k = kurumAyarlari();
    const DonemAyTablosu& t = donemAyTablosu();
    // The header number is set for all 31 positions, also for those that no segment covers; these
    // keep the defaults: no month, no date, closed.
    for (int i = 1; i <= kDevamGunSayisi; ++i)
        gunler[i].gunNo = k.gGunSirasi[i];
    for (const DonemParcasi& p : DonemParcalari()) {
        for (int i = p.ilk; i <= p.son; ++i) {
            DonemGunu& g = gunler[i];
            // The date is built from the header number, not from the position, so gGunSirasi must
            // agree with the segments: in the 15th-to-14th layout position 18 has to carry day 1.
            g.tarih = QDate(t.gYilKodu[p.aySirasi], t.gAyKodu[p.aySirasi], g.gunNo);
            // A number the month does not have, such as 30 in February, leaves the position closed
            // and with month position 0.
            if (!g.tarih.isValid())
                continue;
            g.aySirasi = p.aySirasi;
            g.haftaGunu = HaftaGunNo(g.tarih);
            g.kapali = takvimdeTatil(p.aySirasi, g.gunNo);
        }
    }
    return gunler;
}

DonemEtiketleri DonemEtiketleriniHazirla()
{
    DonemEtiketleri e;
    // Without a working month in the table both texts stay empty, and the table is not indexed.
    if (!CalismaAyiTablodaMi())
        return e;
    const int sira = oturum().gIslemAySirasi;
    const DonemAyTablosu& t = donemAyTablosu();
    // Year and name are taken from the month's own position. The range text does the same for both
    // ends, so a period from December to January shows two different years.
    e.yilAy = QString::number(t.gYilKodu[sira]) + u'/' + t.gAyAdi[sira];
    if (kurumAyarlari().gCalismaAraligi == 0)
        e.calismaAraligi = gunMetni(1, sira) + QStringLiteral(" - ") + gunMetni(ayinGunSayisi(sira), sira);
    else if (sira <= 1)
        e.calismaAraligi = gunMetni(1, sira) + QStringLiteral(" - ") + gunMetni(14, sira);
    else
        e.calismaAraligi = gunMetni(15, sira - 1) + QStringLiteral(" - ") + gunMetni(14, sira);
    return e;
}

bool IsletmeGunuMu(const QString& desen, const QDate& tarih)
{
    return IsletmeGunuMu(desen, HaftaGunNo(tarih));
}

bool IsletmeGunuMu(const QString& desen, int haftaGunu)
{
    // Weekday 0 and weekdays past the end of the pattern give false, like a school day. For
    // "0110000", weekday 2 reads index 1, finds "1" and gives true; weekday 1 finds "0" and gives
    // false.
    return haftaGunu >= 1 && haftaGunu <= desen.size() && desen.at(haftaGunu - 1) != u'0';
}

bool HarflerdenBiri(QChar c, std::u16string_view harfler)
{
    return harfler.find(c.unicode()) != std::u16string_view::npos;
}

QString YazilanGunKodunuOku(const QString& yazi, std::span<const YazilanGunKodu> kodlar)
{
    // The entries are tried in order, so a letter listed under two codes gives the earlier one.
    // Two letters or an empty cell give the empty text without a search.
    const QString t = yazi.trimmed();
    if (t.size() == 1)
        for (const YazilanGunKodu& k : kodlar)
            if (HarflerdenBiri(t.at(0), k.harfler))
                return QString(QChar(k.kod));
    return QString();
}

} // namespace nuvri
