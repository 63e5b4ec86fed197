/*
 * Composes the e-Bildirge XML in memory and stores the reasons of the written rows back into the
 * school databases. EBildirgeTaslagi builds and checks the text without storing anything;
 * EBildirgeKaydet later takes that draft and the same request, stores the reasons and only then
 * saves the file. Composing and storing both pick rows with isaretli, so the rows in the file are
 * the rows updated. Money cells are converted as text when they have the desk's own form and
 * through their numeric value otherwise.
 */
#include "insurance/declaration/SgkXmlYazici.h"

#include "core/lib/DosyaDenetimi.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/SigortaKoluSiniflari.h"
#include "insurance/declaration/BeyannameHesabi.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/declaration/SgkKodTablolari.h"
#include "platform/db/Database.h"

#include <map>

namespace nuvri {

namespace {

using namespace beyanname::kolon;

using beyanname::hucre;
using beyanname::ikiHane;
using beyanname::isaretli;

// "dd.mm" → "ddmm".
QString gunAy(const QString& metin)
{
    // The character at index 2 is skipped whatever it is: "05.03" gives "0503". A shorter text
    // gives a shorter result, since mid stops at the text's end.
    return metin.mid(0, 2) + metin.mid(3, 2);
}

// One element's line: its attributes as name="value" pieces, each value cut and escaped,
// written straight into the file.
class Nitelikler {
public:
    // The line is begun here and ended only by bitir(), so one element must be finished before
    // another is started on the same writer.
    Nitelikler(TextFileWriter& yazici, int sekme) : m_yazici(yazici) { m_yazici.startLine(sekme); }
    // name="value" followed by one blank.
    Nitelikler& bosluklu(const char* ad, QStringView deger, int genislik = -1)
    {
        sade(ad, deger, genislik);
        m_yazici.writeAscii(" ");
        return *this;
    }
    // name="number" followed by one blank.
    Nitelikler& sayili(const char* ad, qint64 sayi)
    {
        m_yazici.writeAscii(ad);
        m_yazici.writeAscii("=\"");
        m_yazici.writeNumber(sayi);
        m_yazici.writeAscii("\" ");
        return *this;
    }
    // name="value"; the caller puts what separates it from the next.
    Nitelikler& sade(const char* ad, QStringView deger, int genislik = -1)
    {
        // The name goes out unescaped and must be a plain ASCII literal; only the value passes
        // through writeXml. A negative width, the default, writes the value whole. Cutting comes
        // before escaping, so an entity reference is never cut in half.
        m_yazici.writeAscii(ad);
        m_yazici.writeAscii("=\"");
        // Cut as the files cut (IlkKarakterler), a beginning of the value.
        m_yazici.writeXml(genislik < 0 ? deger : IlkKarakterGorunumu(deger, genislik));
        m_yazici.writeAscii("\"");
        return *this;
    }
    // Markup of ASCII characters.
    Nitelikler& ekle(const char* metin)
    {
        m_yazici.writeAscii(metin);
        return *this;
    }
    // The line's end.
    void bitir() { m_yazici.endLine(); }

private:
    TextFileWriter& m_yazici;
};

// Writes the ISYERI element. With a checker, each value taken from the settings is first checked
// in the form it is written in, so characters beyond the 50 kept of the school name are not looked
// at.
void isyeriYaz(TextFileWriter& y, const EBildirgeIsyeri& isyeri, DosyaDenetimi* d)
{
    const QString no = TiresizKurumNumarasi(isyeri.kurumNumarasi);
    // The first line is cut to its width, the second follows it whole.
    const QString adres = IlkKarakterler(isyeri.adres1, 50) + u' ' + isyeri.adres2;
    if (d) {
        d->sahip(QStringLiteral("Okul bilgilerindeki"));
        d->denetle(no, QStringLiteral("SGK İşyeri Sicil No"));
        d->denetle(IlkKarakterler(isyeri.unvan, 50), QStringLiteral("Okul Adı"));
        d->denetle(adres, QStringLiteral("Okul Adresi"));
        d->denetle(isyeri.vergiNo, QStringLiteral("Kurum Vergi No"));
    }
    // Number and control number are cut from the two ends of the dashless text. With 23 characters
    // the pieces meet exactly; a shorter number gives its last two characters in both attributes.
    Nitelikler n(y, 1);
    n.ekle("<ISYERI ")
        .bosluklu("ISYERISICIL", no.left(21))
        .bosluklu("KONTROLNO", no.right(2))
        .bosluklu("ISYERIARACINO", QStringLiteral("000"))
        .bosluklu("ISYERIUNVAN", isyeri.unvan, 50)
        .bosluklu("ISYERIADRES", adres);
    // Without a tax number the attribute is left out altogether, and the blank after ISYERIADRES
    // then stands before "/>".
    if (!isyeri.vergiNo.isEmpty())
        n.sade("ISYERIVERGINO", isyeri.vergiNo);
    n.ekle("/>");
    n.bitir();
}

// Writes the BORDRO element for the declared month in the request, which can differ from the
// working month used for the file name and the stored reasons. Version 2 repeats the same month as
// the service period and adds the accrual reason.
void bordroYaz(TextFileWriter& y, const EBildirgeIstegi& istek, EBildirgeDuzeni duzen)
{
    const QString ay = ikiHane(istek.ay);
    const QString yil = QString::number(istek.yil);
    Nitelikler n(y, 1);
    n.ekle("<BORDRO ").sade("DONEMAY", ay).ekle(" ");
    n.sade("DONEMYIL", yil).ekle(" ");
    if (duzen == EBildirgeDuzeni::V2) {
        n.sade("HIZMETDONEMAY", ay).ekle(" ");
        n.sade("HIZMETDONEMYIL", yil).ekle(" ");
        n.sade("TAHAKKUKNEDEN", istek.tahakkukNedeni).ekle(" ");
    }
    n.sade("BELGEMAHIYET", istek.belgeMahiyeti).ekle("/>");
    n.bitir();
}

// The cells a SIGORTALI element writes, as it writes them.
const QList<YazilanHucre>& sigortaliHucreleri()
{
    // These widths must stay equal to what sigortaliYaz writes, or the check would judge other
    // characters than the file holds: 11 and 18 are the cuts passed there, 5 is as far as gunAy
    // reads into a date, and 2 is the length of a reason code. MeslekKodu has no width because it
    // is written whole.
    static const QList<YazilanHucre> h{{TcKimlikNo, 11},
                                       {Adi, 18},
                                       {Soyadi, 18},
                                       {IlkSoyadi, 18},
                                       {IseGiris, 5, false},
                                       {IstenCikis, 5, false},
                                       {EksikGunNedeni, 2, false},
                                       {IstenCikisNedeni, 2, false},
                                       {MeslekKodu}};
    return h;
}

// Writes one marked row as a SIGORTALI element. Optional attributes are left out rather than
// written empty, and the two layouts place some of them differently, which is why the same
// attribute appears under both v2 and !v2 below.
void sigortaliYaz(TextFileWriter& y, const QStringList& s, int sira, EBildirgeDuzeni duzen,
                  DosyaDenetimi* d)
{
    const bool v2 = duzen == EBildirgeDuzeni::V2;
    // The student is named before the row is checked, so that what the check finds is told with
    // this row's number and name.
    if (d) {
        d->ogrenciSahip(hucre(s, OgrenciNo), hucre(s, Adi), hucre(s, Soyadi));
        d->satiriDenetle(s, sigortaliHucreleri(), beyanname::kolon::Basliklar());
    }
    const auto kirpik = [&s](int kolonNo) { return YazilanGorunum(s, {kolonNo}); };
    Nitelikler n(y, 3);
    n.ekle("<SIGORTALI ")
        .sayili("SIRA", sira)
        .bosluklu("TCKNO", kirpik(TcKimlikNo), 11)
        .bosluklu("AD", kirpik(Adi), 18)
        .bosluklu("SOYAD", kirpik(Soyadi), 18);
    if (const QStringView ilk = kirpik(IlkSoyadi); !ilk.isEmpty())
        n.bosluklu("ILKSOYAD", ilk, 18);
    // PEK and GUN are written for every row, also when their cells are empty; XmlTutari then gives
    // a zero amount.
    n.bosluklu("PEK", XmlTutari(hucre(s, PrimeEsasKazanc)))
        .sayili("GUN", BastakiSayi(hucre(s, SgkGun)));
    if (const QString& giris = hucre(s, IseGiris); !giris.isEmpty())
        n.bosluklu("GIRISGUN", gunAy(giris));
    if (const QString& cikis = hucre(s, IstenCikis); !cikis.isEmpty())
        n.bosluklu("CIKISGUN", gunAy(cikis));

    const int eksik = BastakiSayi(hucre(s, EksikGun));
    const QString& eksikNeden = hucre(s, EksikGunNedeni);
    const QString& cikisNeden = hucre(s, IstenCikisNedeni);
    // Version 2 keeps the code's first two characters, the old layout writes it as a number
    // without leading zeros: "07" goes out as "07" or as "7".
    const auto kod = [v2](const QString& neden) {
        return v2 ? neden.left(2) : QString::number(BastakiSayi(neden));
    };
    // Days and reason go out only when the missing-day count is above 0; a reason standing beside
    // 0 days stays out of the file, though EBildirgeNedenleri still stores it. Version 2 puts the
    // count before the reason, the old layout after it.
    if (eksik > 0) {
        if (v2)
            n.sayili("EKSIKGUNSAYISI", eksik);
        if (!eksikNeden.isEmpty())
            n.bosluklu("EKSIKGUNNEDENI", kod(eksikNeden));
        if (!v2)
            n.sayili("EKSIKGUNSAYISI", eksik);
    }
    QStringView rapor;
    // The flag counts only when the row has report days: a text starting with "H" gives "0", one
    // starting with "E" gives "2". With any other text, lower case included, rapor stays empty and
    // RAPCALISTI is not written in either layout.
    if (BastakiSayi(hucre(s, Rapor)) > 0) {
        const QString& bayrak = hucre(s, IstirahatCalismadi);
        if (bayrak.startsWith(u'H'))
            rapor = u"0";
        else if (bayrak.startsWith(u'E'))
            rapor = u"2";
    }
    if (!v2 && !rapor.isEmpty())
        n.bosluklu("RAPCALISTI", rapor);
    // The exit reason depends on its own cell alone, not on whether an exit date was written.
    if (!cikisNeden.isEmpty())
        n.bosluklu("ISTENCIKISNEDENI", kod(cikisNeden));
    n.bosluklu("MESLEKKOD", kirpik(MeslekKodu));
    if (v2 && !rapor.isEmpty())
        n.bosluklu("RAPCALISTI", rapor);
    n.ekle("/>");
    n.bitir();
}

// The writer's settings for a layout. EBildirgeTaslagi takes the checker's encoding from here too,
// so the characters checked and the bytes written follow the same encoding.
TextFileFormat bicim(EBildirgeDuzeni duzen)
{
    TextFileFormat f;
    f.lineEnd = LineEnd::CrLf;
    f.xmlEscapes = kXmlEscapeAll;
    if (duzen == EBildirgeDuzeni::Eski) {
        f.encoding = TextEncoding::Iso88599;
        f.declaredEncoding = QStringLiteral("iSO-8859-9");
    } else {
        f.encoding = TextEncoding::Utf8;
        f.byteOrderMark = false;
        f.declaredEncoding = QStringLiteral("UTF-8");
    }
    return f;
}

// The record's school as the year databases are named; the user's own for an empty cell.
QString kayitOkulu(const NedenKaydi& k, const QString& kendi)
{
    // NedenleriKaydet compares this result with the user's own number after the same OkulNumarasi
    // call. Without it here, a row of the user's school could be grouped as another school's.
    const QString no = OkulNumarasi(k.okulNo);
    return no.isEmpty() ? kendi : no;
}

// Stores the reasons of one school's rows in the student database open at the moment, so the
// caller must have switched to that school first. All rows share one transaction; an error thrown
// before commit() leaves none of them stored.
void okulNedenleriniYaz(const QList<const NedenKaydi*>& kayitlar)
{
    const OturumBilgisi& o = oturum();
    const DonemAyTablosu& t = donemAyTablosu();
    const int sira = o.gIslemAySirasi;
    QVariant yil, ay;
    // The key is the working month's row in the table, not the declared month of the file. Outside
    // 1 to kAySayisi both values stay Null, and as an SQL comparison with Null is never true, no
    // row is then updated.
    if (sira >= 1 && sira <= DonemAyTablosu::kAySayisi) {
        yil = t.gYilKodu[static_cast<std::size_t>(sira)];
        ay = t.gAyKodu[static_cast<std::size_t>(sira)];
    }
    db::Database& vt = ogrenciDb();
    db::Transaction islem(vt);
    for (const NedenKaydi* k : kayitlar)
        vt.execute(
            QStringLiteral(
                "UPDATE Ogrenci_SGK SET EKSIK_GUN_NEDENI = ?, ISTEN_CIKIS_NEDENI = ?, "
                "ISTIRAHAT_SURESINDE_CALISMADI = ? WHERE TC_KIMLIK_NO = ? AND ISLETME_ADI = ? "
                "AND ISE_GIRIS_TARIHI = ? AND YIL = ? AND AY = ?"),
            {k->eksikGunNedeni, k->istenCikisNedeni, k->istirahat, k->tc, k->isletmeAdi,
             k->iseGirisTarihi, yil, ay});
    islem.commit();
}

// A money text of the form the desk writes: an optional "-", the whole part grouped by "."
// in threes without a leading zero, "," and two decimals.
struct TutarParcalari {
    bool negatif = false;
    // Both views point into the text given to tutarParcala, which must outlive this struct.
    QStringView tam; // as written, its dots among the digits
    QStringView kesir;
    bool sifir = true;
};
// Splits a money text without any number conversion; false means another form, and the caller then
// goes through the numeric value. "-1.234,56" gives negatif, tam "1.234" and kesir "56". After
// false only negatif may have changed, so the parts must not be used.
bool tutarParcala(const QString& metin, TutarParcalari& p)
{
    const qsizetype n = metin.size();
    qsizetype i = 0;
    if (i < n && metin.at(i) == u'-') {
        p.negatif = true;
        ++i;
    }
    const qsizetype virgul = metin.indexOf(u',', i);
    // Exactly two characters must follow the first comma: "1,5" is refused, and so is "1,234,56",
    // where seven do not fit. This also keeps the two reads below within the text.
    if (virgul < 0 || n - virgul != 3)
        return false;
    const auto rakam = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (!rakam(metin.at(virgul + 1)) || !rakam(metin.at(virgul + 2)))
        return false;
    qsizetype rakamlar = 0;
    qsizetype grup = 0;
    bool ilkGrup = true;
    for (qsizetype k = i; k < virgul; ++k) {
        const QChar c = metin.at(k);
        if (c == u'.') {
            // The first group may have one to three digits, each later one exactly three:
            // "12.34.567,00" fails at its second dot, "1234.567,00" at its first.
            if (grup == 0 || (!ilkGrup && grup != 3) || grup > 3)
                return false;
            ilkGrup = false;
            grup = 0;
            continue;
        }
        if (!rakam(c))
            return false;
        ++rakamlar;
        ++grup;
    }
    // The last group has no dot after it, so it is tested here. A whole part without dots passes
    // with up to 15 digits; one with a leading zero, such as "012,00", is refused next, while
    // "0,50" passes.
    if (grup == 0 || (!ilkGrup && grup != 3) || (ilkGrup && grup > 15))
        return false;
    // The whole part begins with a digit: a dot before the first group is refused above.
    if (rakamlar > 1 && metin.at(i) == u'0')
        return false;
    p.tam = QStringView(metin).sliced(i, virgul - i);
    p.kesir = QStringView(metin).mid(virgul + 1, 2);
    // The sign is not part of tam, so "-0,00" counts as zero too.
    p.sifir = p.tam == u"0" && p.kesir == u"00";
    return true;
}

// Turns a null text into an empty one that is not null. A null QString may be bound as SQL Null,
// which no "=" in the UPDATE's key would match.
QString bosDegil(const QString& metin)
{
    return metin.isNull() ? QStringLiteral("") : metin;
}

} // namespace

BeyanAyi BeyanAyiHesapla(int yil, int ay, bool oncekiAy)
{
    if (!oncekiAy)
        return {yil, ay};
    // (2024, 1) gives (2023, 12) and (2024, 5) gives (2024, 4). A month below 1 also lands in
    // December of the year before.
    if (ay <= 1)
        return {yil - 1, 12};
    return {yil, ay - 1};
}

QString TiresizKurumNumarasi(const QString& kurumNumarasi)
{
    if (!kurumNumarasi.contains(u'-'))
        return kurumNumarasi;
    // remove() works in place, so the dashes are taken from a copy: "12-34-5" becomes "12345".
    QString no = kurumNumarasi;
    return no.remove(u'-');
}

// Copies the digits of a desk-form cell straight across, so no amount is rounded or passes through
// the locale: "-1.234,56" becomes "-1234.56".
QString XmlTutari(const QString& hucre)
{
    TutarParcalari p;
    if (!tutarParcala(hucre, p))
        return OndalikMetin(NullToZero(hucre), 2);
    // Zero is answered apart so that "-0,00" loses its sign.
    if (p.sifir)
        return QStringLiteral("0.00");
    QString sonuc;
    // The four extra places are for the sign, the point and two decimals.
    sonuc.reserve(p.tam.size() + 4);
    if (p.negatif)
        sonuc += u'-';
    for (const QChar c : p.tam)
        if (c != u'.')
            sonuc += c;
    sonuc += u'.';
    sonuc += p.kesir;
    return sonuc;
}

// For a desk-form cell the sign and the zero mark decide: "0,01" is above 0, "-0,00" is not.
bool TutarSifirdanBuyuk(const QString& hucre)
{
    TutarParcalari p;
    if (!tutarParcala(hucre, p))
        return NullToZero(hucre) > 0;
    return !p.negatif && !p.sifir;
}

QString IthalatTutari(const QString& hucre)
{
    TutarParcalari p;
    // A desk-form cell comes back unchanged except for zero, which becomes "0"; other forms are
    // formatted from their value.
    if (!tutarParcala(hucre, p))
        return BordroTutarFormatla(hucre);
    return p.sifir ? QStringLiteral("0") : hucre;
}

QString EBildirgeDosyaAdi(int islemYili, int islemAyi, const QString& turKodu)
{
    // The last two texts are filled in by one arg call, so a "%" followed by a digit in turKodu is
    // not taken for a place to fill.
    return QStringLiteral("EBILDIRGE_%1%2_%3.XML").arg(islemYili).arg(ikiHane(islemAyi), turKodu);
}

// Builds the whole document in the returned writer and saves nothing. The checker only observes:
// without one the same text is composed, but nothing can be refused.
TextFileWriter EBildirgeXmlOlustur(const EBildirgeIstegi& istek, EBildirgeDuzeni duzen,
                                   DosyaDenetimi* denetim)
{
    TextFileWriter y(bicim(duzen));
    qsizetype satirSayisi = 0;
    for (const EBildirgeBelgesi& b : istek.belgeler)
        satirSayisi += b.satirlar.size();
    // Only a size estimate, counting unmarked rows as well; a low guess would not change the
    // content.
    y.reserve(1024 + satirSayisi * 220);

    y.writeXmlDeclaration();
    y.writeLine(duzen == EBildirgeDuzeni::V2 ? QStringLiteral("<AYLIKBILDIRGELER VER=\"2\">")
                                             : QStringLiteral("<AYLIKBILDIRGELER>"));
    isyeriYaz(y, istek.isyeri, denetim);
    bordroYaz(y, istek, duzen);
    // Each document type gets its BILDIRGELER and SIGORTALILAR elements even when none of its rows
    // is marked.
    for (const EBildirgeBelgesi& b : istek.belgeler) {
        if (denetim) {
            denetim->sahip(
                QStringLiteral("Belge türleri tablosunda %1 belge türünün").arg(b.belgeTuru));
            denetim->denetle(b.kanunNo, QStringLiteral("Kanun No"));
        }
        y.writeLine(QStringLiteral("<BILDIRGELER ") +
                        y.xmlAttribute(QStringLiteral("BELGETURU"), b.belgeTuru) + u' ' +
                        y.xmlAttribute(QStringLiteral("KANUN"), b.kanunNo) + u'>',
                    1);
        y.writeLine(QStringLiteral("<SIGORTALILAR>"), 2);
        // SIRA is the row's place in its grid, not a count of written rows: with rows 1 and 3
        // marked, the file holds 1 and 3. It starts again at 1 for each document type.
        for (qsizetype j = 0; j < b.satirlar.size(); ++j)
            if (isaretli(b.satirlar.at(j)))
                sigortaliYaz(y, b.satirlar.at(j), static_cast<int>(j + 1), duzen, denetim);
        y.writeLine(QStringLiteral("</SIGORTALILAR>"), 2);
        y.writeLine(QStringLiteral("</BILDIRGELER>"), 1);
    }
    y.writeLine(QStringLiteral("</AYLIKBILDIRGELER>"));
    return y;
}

QList<NedenKaydi> EBildirgeNedenleri(const EBildirgeIstegi& istek)
{
    QList<NedenKaydi> kayitlar;
    for (const EBildirgeBelgesi& b : istek.belgeler)
        for (const QStringList& s : b.satirlar) {
            if (!isaretli(s))
                continue;
            // The values follow the field order of NedenKaydi. Reasons are cut first and trimmed
            // after, so " 1 X" becomes "1", whereas the TC number is trimmed before its cut. The
            // school number may stay null, since kayitOkulu only asks whether it is empty.
            kayitlar.append({hucre(s, KurumKodu).trimmed(),
                             bosDegil(hucre(s, TcKimlikNo).trimmed().left(11)),
                             bosDegil(hucre(s, IsYeri)), bosDegil(hucre(s, IseGirisTam)),
                             bosDegil(hucre(s, EksikGunNedeni).left(2).trimmed()),
                             bosDegil(hucre(s, IstenCikisNedeni).left(2).trimmed()),
                             bosDegil(hucre(s, IstirahatCalismadi).left(1).trimmed())});
        }
    return kayitlar;
}

QString NedenleriKaydet(const QList<NedenKaydi>& kayitlar)
{
    const OturumBilgisi& o = oturum();
    if (!o.gYazmaHakki)
        return YazmaYetkisiYokMesaji();
    const QString kendi = OkulNumarasi(o.gOkulNo);
    // The groups hold pointers into kayitlar, which must stay unchanged until the last school is
    // written.
    QList<const NedenKaydi*> kendiKayitlari;
    std::map<QString, QList<const NedenKaydi*>> digerleri;
    for (const NedenKaydi& k : kayitlar) {
        const QString okul = kayitOkulu(k, kendi);
        if (okul == kendi)
            kendiKayitlari << &k;
        else
            digerleri[okul] << &k;
    }

    if (!digerleri.empty()) {
        // The switch lives only in this block. The user's own rows are written after it, when his
        // own school's database must be the open one again.
        OkulGecisi gecis;
        // Every school's right first, so that a refusal leaves every school as it was.
        for (const auto& [okul, liste] : digerleri) {
            if (!gecis.OkulaGec(okul))
                return QStringLiteral(
                           "%1 numaralı okulun bu ders yılına ait veri tabanı bulunamadı.")
                    .arg(okul);
            if (!BeyannameYazmaHakki(okul, kendi))
                return YetkisizOkulMesaji();
        }
        // Each school commits by itself, so an error in a later one leaves the earlier ones
        // stored. Saving again is harmless to them, because the UPDATE sets the same values once
        // more.
        for (const auto& [okul, liste] : digerleri) {
            gecis.OkulaGec(okul);
            okulNedenleriniYaz(liste);
        }
    }
    if (!kendiKayitlari.isEmpty())
        okulNedenleriniYaz(kendiKayitlari);
    return QString();
}

BeyannameTaslagi EBildirgeTaslagi(const EBildirgeIstegi& istek, EBildirgeDuzeni duzen,
                                  const QString& turKodu)
{
    // A value the file cannot carry is told before the clerk chooses where the file goes.
    DosyaDenetimi denetim(bicim(duzen).encoding);
    // The checker collects its findings while the file is composed, so it can be asked about a
    // refusal or changed characters only after this call.
    TextFileWriter dosya = EBildirgeXmlOlustur(istek, duzen, &denetim);
    if (denetim.reddedildi())
        return BeyannameTaslagi::reddet(
            BeyannameDosyaSonucu::uyari(BeyannameDosyaDurumu::Reddedildi, denetim.red()));
    const OturumBilgisi& o = oturum();
    BeyannameTaslagi t;
    t.dosya.emplace(std::move(dosya));
    t.kayitBasligi = QStringLiteral("XML Dosyasını Kaydet");
    // The name takes the working month from the session, even when the request declares the month
    // before.
    t.onerilenYol = EBildirgeDosyaAdi(o.gIslemYili, o.gIslemAyi, turKodu);
    t.filtre = QStringLiteral("XML Dosyaları (*.XML *.xml)");
    t.tamamMetni = QStringLiteral("%1 İsimli XML Dosya Hazırlama İşlemi Tamamlandı.");
    t.degisenler = denetim.degisenlerNotu();
    return t;
}

// The request must be the one the draft was composed from; otherwise the stored reasons would
// belong to other rows than the file. If the save at the end fails, the reasons already stored
// remain.
BeyannameDosyaSonucu EBildirgeKaydet(const EBildirgeIstegi& istek, const BeyannameTaslagi& taslak,
                                     const QString& yol)
{
    const QString yazilmadi = QStringLiteral("\n\nXML dosyası yazılmadı.");
    try {
        // Both a refusal and a database error return here before the save, each message ending
        // with the note that the XML was not written. Only db::Error is caught; another exception
        // passes to the caller.
        if (const QString red = NedenleriKaydet(EBildirgeNedenleri(istek)); !red.isEmpty()) {
            BeyannameDosyaSonucu s =
                BeyannameDosyaSonucu::uyari(BeyannameDosyaDurumu::YetkiYok, red + yazilmadi);
            s.yol = yol;
            return s;
        }
    } catch (const db::Error& e) {
        BeyannameDosyaSonucu s;
        s.durum = BeyannameDosyaDurumu::Yazilamadi;
        s.yol = yol;
        s.hata = BeyannameVeritabaniHatasi{
            e.primaryCode(), QStringLiteral("Nedenler kaydedilemedi: ") + e.message() + yazilmadi,
            QStringLiteral("XML Dosya Hazırla")};
        return s;
    }
    return BeyannameDosyasiniKaydet(taslak, yol);
}

} // namespace nuvri
