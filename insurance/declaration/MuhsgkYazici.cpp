/*
 * Turns a request of student rows and header data into an XML declaration or a TAB-separated text
 * file, held in a TextFileWriter for the save dialog. The two Taslagi functions drive it: they
 * load the header data, compose the file with a DosyaDenetimi beside it, and return either the
 * file or a refusal. The XML is a chain of pieces that leave tags open for the next one, so head,
 * worker entries and tail must be written in that order. Values that are the same for the whole
 * file are worked out once before the row loop, and small caches keep the last looked-up code and
 * workplace number between rows.
 */
#include "insurance/declaration/MuhsgkYazici.h"

#include "core/lib/DosyaDenetimi.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/declaration/SgkKodTablolari.h"
#include "insurance/declaration/SgkXmlYazici.h"
#include "platform/db/Error.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace nuvri {

namespace {

using namespace beyanname::kolon;

using beyanname::hucre;
using beyanname::ikiHane;
using beyanname::isaretli;

// Pads with zeros to four digits, so 2025 stays "2025" and 87 becomes "0087"; a longer number is
// not cut.
QString dortHane(int sayi)
{
    return QStringLiteral("%1").arg(sayi, 4, 10, QLatin1Char('0'));
}

// A cell trimmed, where it stands in the row.
QStringView kirpik(const QStringList& s, int kolonNo)
{
    return YazilanGorunum(s, {kolonNo});
}

// <name>value</name> on its tabs.
void oge(TextFileWriter& y, int sekme, const char* ad, QStringView deger)
{
    y.writeElement(ad, deger, sekme);
}

// The same, only when the value is not empty.
void doluysa(TextFileWriter& y, int sekme, const char* ad, QStringView deger)
{
    if (!deger.isEmpty())
        oge(y, sekme, ad, deger);
}

// `acilis` and `ad` are separate because the opening tag may carry attributes that the closing tag
// must not: "hsv sifat=..." is closed by "hsv". The tags are written even when the party has no
// data; the elements inside appear just for filled values.
void tarafYaz(TextFileWriter& y, const QString& acilis, const QString& ad,
              const BeyannameMukellefi& m)
{
    y.writeLine(u'<' + acilis + u'>', 2);
    doluysa(y, 3, "vergiNo", m.VergiSicilNo);
    doluysa(y, 3, "soyadi", m.Soyadi);
    doluysa(y, 3, "adi", m.Adi);
    doluysa(y, 3, "tcKimlikNo", m.TcKimlikNo);
    doluysa(y, 3, "ticSicilNo", m.TicaretSicilNo);
    doluysa(y, 3, "eposta", m.EpostaAdresi);
    doluysa(y, 3, "alanKodu", m.TelefonAlanKodu);
    doluysa(y, 3, "telNo", m.TelefonNo);
    y.writeLine(QStringLiteral("</") + ad + u'>', 2);
}

TextFileFormat bicim(TextEncoding kodlama)
{
    TextFileFormat f;
    f.encoding = kodlama;
    f.lineEnd = LineEnd::CrLf;
    f.xmlEscapes = kXmlEscapeAll;
    // The name is overridden for this encoding alone; the spelling with the small "i" is what the
    // XML file is meant to declare, so it must not be tidied up.
    if (kodlama == TextEncoding::Iso88599)
        f.declaredEncoding = QStringLiteral("iSO-8859-9");
    return f;
}

// The cells an employee entry of the XML file and a line of the text file write, as they write
// them (the codes of the reasons and the document type are written as numbers or names).
const QList<YazilanHucre>& xmlHucreleri()
{
    // Columns and widths have to match what calisanYaz writes, or the check looks at other text
    // than the file gets. The dates stop at 5 characters because just day and month are written:
    // of "05.03.2025" the file uses "05" and "03". The entries with `false` are cells that
    // calisanYaz takes through hucre instead of YazilanGorunum.
    static const QList<YazilanHucre> h{
        {BelgeTuru}, {KanunNo},    {KurumSgkNo},         {SgkNo, 0, false},      {TcKimlikNo, 11},
        {Adi, 18},   {Soyadi, 18}, {IseGiris, 5, false}, {IstenCikis, 5, false}, {MeslekKodu}};
    return h;
}

// Shorter than the XML list by BelgeTuru and KanunNo: txtSatiriYaz writes the name of the document
// type instead of the cell, and a fixed text for the law. Keep it in step with that function.
const QList<YazilanHucre>& txtHucreleri()
{
    static const QList<YazilanHucre> h{
        {KurumSgkNo}, {SgkNo, 0, false},    {TcKimlikNo, 11},       {Adi, 18},
        {Soyadi, 18}, {IseGiris, 5, false}, {IstenCikis, 5, false}, {MeslekKodu}};
    return h;
}

// What every entry of a request writes alike, made once per file.
struct IstekSabitleri {
    QString mahiyet;       // "A", "E" or "İ"
    QString mahiyetYazisi; // "Asıl", "Ek" or "İptal"
    QString tahakkukAdi;   // the text file's name of the accrual reason
    QString hizmetAy;
    QString hizmetYil;

    // An empty accrual reason skips the name lookup and leaves an empty name, so the text line
    // still gets its field. The month is padded to two digits here, unlike the "ay" element of the
    // head.
    explicit IstekSabitleri(const MuhsgkIstegi& istek)
        : mahiyet(MuhsgkBelgeMahiyeti(istek.belgeMahiyetiSirasi)),
          mahiyetYazisi(MuhsgkBelgeMahiyetiYazisi(istek.belgeMahiyetiSirasi)),
          tahakkukAdi(istek.beyanname.TahakkukNedeni.isEmpty()
                          ? QString()
                          : TahakkukNedeniAdi(istek.beyanname.TahakkukNedeni)),
          hizmetAy(ikiHane(istek.ay)), hizmetYil(dortHane(istek.yil))
    {
    }
};

// Does nothing without a checker, which lets the composing functions run unchecked. The student is
// set before the cells are checked, so that what the check finds can be put down to that student.
void satirDenetle(DosyaDenetimi* d, const QStringList& s, const QList<YazilanHucre>& hucreler)
{
    if (!d)
        return;
    d->ogrenciSahip(hucre(s, OgrenciNo), hucre(s, Adi), hucre(s, Soyadi));
    d->satiriDenetle(s, hucreler, beyanname::kolon::Basliklar());
}

} // namespace

// Sets the owner phrase before each group of values, since the denetle calls after it pass just
// the field's label. The header's own fields come first, then each party under its section name.
void MuhsgkBasligiDenetle(DosyaDenetimi& d, const BeyannameBilgisi& b)
{
    d.sahip(QStringLiteral("E-Beyanname Kurum Bilgileri'ndeki"));
    d.denetle(b.VergiDairesiKodu, QStringLiteral("Vergi Dairesi Kodu"));
    d.denetle(b.BeyannameKodu, QStringLiteral("Beyanname Kodu"));
    d.denetle(b.EbynVersiyonNo, QStringLiteral("E_Byn Vers.No"));
    d.denetle(b.SubeNo, QStringLiteral("Şube No"));
    d.denetle(b.NaceFaaliyetKodu, QStringLiteral("Nace Faaliyet Kodu"));
    d.denetle(b.TahakkukNedeni, QStringLiteral("Tahakkuk Nedeni"));
    // Indexed by the party's position in Mukellefler, in the order MuhsgkGenelYaz writes them: 0
    // "mukellef", 1 "hsv", 2 "duzenleyen". A further party would need a further name here, as the
    // loop below runs to the size of Mukellefler.
    static const char* const kTaraflar[] = {"VERGİ SORUMLUSU", "VERGİ SORUMLUSU (BEYANNAME)",
                                            "BEYANNAMEYİ DÜZENLEYEN"};
    for (std::size_t t = 0; t < b.Mukellefler.size(); ++t) {
        const BeyannameMukellefi& m = b.Mukellefler[t];
        d.sahip(QStringLiteral("E-Beyanname Kurum Bilgileri'nde \"%1\" bölümündeki")
                    .arg(QString::fromUtf8(kTaraflar[t])));
        d.denetle(m.TcKimlikNo, QStringLiteral("TC. Kimlik No"));
        d.denetle(m.VergiSicilNo, QStringLiteral("Vergi Sicil No"));
        d.denetle(m.TicaretSicilNo, QStringLiteral("Ticaret Sicil No"));
        d.denetle(m.Soyadi, QStringLiteral("Soyadı (Ünvanı)"));
        d.denetle(m.Adi, QStringLiteral("Adı (Ünvanın devamı)"));
        // Area code and number are checked joined, under one label, though tarafYaz writes them as
        // two elements.
        d.denetle(m.TelefonAlanKodu + m.TelefonNo, QStringLiteral("İrtibat Telefonu"));
        d.denetle(m.EpostaAdresi, QStringLiteral("EPosta Adresi"));
    }
}

TextFileFormat MuhsgkDosyaBicimi(TextEncoding kodlama)
{
    return bicim(kodlama);
}

void MuhsgkOgesi(TextFileWriter& y, int sekme, const char* ad, QStringView deger)
{
    oge(y, sekme, ad, deger);
}

void MuhsgkDoluysa(TextFileWriter& y, int sekme, const char* ad, QStringView deger)
{
    doluysa(y, sekme, ad, deger);
}

void MuhsgkSayiOgesi(TextFileWriter& y, int sekme, const char* ad, qint64 sayi)
{
    y.writeElement(ad, sayi, sekme);
}

// The optional starts without a value, so the first call does a lookup even for an empty code.
// Rows with codes 1, 1, 2 cause two lookups. The returned reference points at the member and shows
// another name after a call with a different code, so use it before asking again.
const QString& MuhsgkKodAdi::al(QStringView kod)
{
    if (!m_kod || *m_kod != kod) {
        m_kod = kod.toString();
        m_ad = m_adi(*m_kod);
    }
    return m_ad;
}

// Offsets count from 0 after the dashes are dropped. With the letters A to Z standing for the 26
// characters, the pieces are "FG", "HI", "JKLMNOP", "QRS" and "XYZ"; A to E and T to W are not
// used. A number that is too short gives shorter or empty pieces, since QString::mid stops at the
// end.
MuhsgkIsyeriParcalari MuhsgkIsyeriParcalariAl(const QString& kurumSgkNo)
{
    const QString no = TiresizKurumNumarasi(kurumSgkNo.trimmed());
    if (no.isEmpty())
        return {QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("       "),
                QStringLiteral("   "), QStringLiteral("   ")};
    return {no.mid(5, 2), no.mid(7, 2), no.mid(9, 7), no.mid(16, 3), no.mid(23, 3)};
}

// Compares the number as it is passed, before trimming or dropping dashes, so the same number in
// another spelling is simply split again. The reference is overwritten by the next call with a
// different number.
const MuhsgkIsyeriParcalari& MuhsgkIsyeriParcalayici::al(const QString& kurumSgkNo)
{
    if (!m_no || *m_no != kurumSgkNo) {
        m_parcalar = MuhsgkIsyeriParcalariAl(kurumSgkNo);
        m_no = kurumSgkNo;
    }
    return m_parcalar;
}

namespace {

// Takes views so that both callers in MuhsgkIsyeriKoduYaz, the one with blank pieces and the one
// cutting them out of the number, write the same five elements in the same order.
void isyeriOgeleri(TextFileWriter& y, int sekme, QStringView yeniSube, QStringView eskiSube,
                   QStringView siraNo, QStringView ilKod, QStringView araciNo)
{
    oge(y, sekme, "isyeriYeniSubeKod", yeniSube);
    oge(y, sekme, "isyeriEskiSubeKod", eskiSube);
    oge(y, sekme, "isyeriSiraNo", siraNo);
    oge(y, sekme, "isyeriIlKod", ilKod);
    oge(y, sekme, "isyeriAraciSiraNo", araciNo);
}

} // namespace

// A blank number writes no element at all, where the text file gets blank pieces: elements can be
// left out, TAB-separated fields cannot.
void MuhsgkIsyeriKoduYaz(TextFileWriter& y, int sekme, const QString& kurumSgkNo)
{
    const QString kirpik = kurumSgkNo.trimmed();
    if (kirpik.isEmpty())
        return;
    // The pieces of MuhsgkIsyeriParcalariAl, looked at where they stand in the number; a number
    // of dashes alone gives the pieces' blanks.
    const QString no = TiresizKurumNumarasi(kirpik);
    if (no.isEmpty()) {
        const MuhsgkIsyeriParcalari p = MuhsgkIsyeriParcalariAl(no);
        isyeriOgeleri(y, sekme, p.yeniSube, p.eskiSube, p.siraNo, p.ilKod, p.araciNo);
        return;
    }
    // The views point into `no`, which has to live until the elements are written. The offsets
    // repeat those of MuhsgkIsyeriParcalariAl and must change together with them.
    const QStringView v(no);
    isyeriOgeleri(y, sekme, v.mid(5, 2), v.mid(7, 2), v.mid(9, 7), v.mid(16, 3), v.mid(23, 3));
}

// An index outside 0 to 2, such as the -1 of an empty choice, gives an empty string, and the entry
// is then written without "belgeMahiyet".
QString MuhsgkBelgeMahiyeti(int sira)
{
    switch (sira) {
    case 0:
        return QStringLiteral("A");
    case 1:
        return QStringLiteral("E");
    case 2:
        return QStringLiteral("İ");
    default:
        return QString();
    }
}

// Uses the same indexes as MuhsgkBelgeMahiyeti, so both files name the same nature. For an index
// outside 0 to 2 the text line keeps an empty first field.
QString MuhsgkBelgeMahiyetiYazisi(int sira)
{
    switch (sira) {
    case 0:
        return QStringLiteral("Asıl");
    case 1:
        return QStringLiteral("Ek");
    case 2:
        return QStringLiteral("İptal");
    default:
        return QString();
    }
}

// Leaves "beyanname" and "ozel" open; MuhsgkSonunuYaz closes them. Mukellefler needs at least
// three parties.
void MuhsgkGenelYaz(TextFileWriter& y, const BeyannameBilgisi& b, int yil, int ay)
{
    // Code and version joined by "_" serve twice: as the "kodVer" attribute and, with ".xsd"
    // added, as the schema's file name.
    const QString kodVer = b.BeyannameKodu + u'_' + b.EbynVersiyonNo;
    y.writeXmlDeclaration();
    y.writeLine(QStringLiteral("<beyanname ") + y.xmlAttribute(QStringLiteral("kodVer"), kodVer) +
                u' ' +
                y.xmlAttribute(QStringLiteral("xmlns:xsi"),
                               QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")) +
                u' ' +
                y.xmlAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"),
                               kodVer + QStringLiteral(".xsd")) +
                u'>');
    y.writeLine(QStringLiteral("<genel>"), 1);
    y.writeLine(QStringLiteral("<idari>"), 2);
    oge(y, 3, "vdKodu", b.VergiDairesiKodu);
    y.writeLine(QStringLiteral("<donem>"), 3);
    oge(y, 4, "tip", b.DonemTipiYazisi);
    oge(y, 4, "yil", QString::number(yil));
    // Written without padding: May is "5" here but "05" in the "hizmetAy" of the worker entries.
    oge(y, 4, "ay", QString::number(ay));
    y.writeLine(QStringLiteral("</donem>"), 3);
    y.writeLine(QStringLiteral("</idari>"), 2);
    tarafYaz(y, QStringLiteral("mukellef"), QStringLiteral("mukellef"), b.Mukellefler[0]);
    // The "sifat" attribute goes into the opening tag alone, and the plain name is passed for the
    // closing one.
    tarafYaz(
        y, QStringLiteral("hsv ") + y.xmlAttribute(QStringLiteral("sifat"), b.VergiSorumlusuYazisi),
        QStringLiteral("hsv"), b.Mukellefler[1]);
    tarafYaz(y, QStringLiteral("duzenleyen"), QStringLiteral("duzenleyen"), b.Mukellefler[2]);
    y.writeLine(QStringLiteral("</genel>"), 1);
    y.writeLine(QStringLiteral("<ozel>"), 1);
    doluysa(y, 3, "subeNo", b.SubeNo);
    oge(y, 3, "beyanimVarYok", QString::number(b.SonrakiAyBeyanVar));
}

// Both elements stay open around the worker entries until MuhsgkSonunuYaz closes them.
void MuhsgkSgkBasiYaz(TextFileWriter& y)
{
    y.writeLine(QStringLiteral("<sgkBildirgeleri>"), 2);
    y.writeLine(QStringLiteral("<sgkCalisanBilgileri>"), 3);
}

void MuhsgkBasiniYaz(TextFileWriter& y, const BeyannameBilgisi& b, int yil, int ay)
{
    MuhsgkGenelYaz(y, b, yil, ay);
    MuhsgkSgkBasiYaz(y);
}

namespace {

// The children's indent, one deeper than the 3 of the "sgkCalisanBilgisi" tags; shared by the
// precomposed lines and the lines made per row so that they line up.
constexpr int kCalisanSekmesi = 4;

// The lines every employee entry of a request writes alike, composed once per file and copied
// into each entry.
struct CalisanSatirlari {
    TextFileWriter bas;         // the opening tag and the document nature
    TextFileWriter uzakCalisma; // the remote-work days, always 0
    TextFileWriter donem;       // the accrual reason, the service month and the tax exemption
    TextFileWriter engellilik;  // the disability ratio of an entry earning above 0
    TextFileWriter son;         // the tax amounts, all 0, and the closing tag

    // The pieces take the format of the file they will be appended to, so that encoding, line ends
    // and escapes agree with the lines around them. They are cut where a row's own values come
    // between, or where a line depends on the row.
    CalisanSatirlari(const TextFileFormat& bicim, const MuhsgkIstegi& istek,
                     const IstekSabitleri& sabit)
        : bas(bicim), uzakCalisma(bicim), donem(bicim), engellilik(bicim), son(bicim)
    {
        constexpr int t = kCalisanSekmesi;
        bas.writeLine(QStringLiteral("<sgkCalisanBilgisi>"), 3);
        doluysa(bas, t, "belgeMahiyet", sabit.mahiyet);
        oge(uzakCalisma, t, "uzakCalismaGun", u"0");
        // The XML carries the reason's code as it stands; its name, tahakkukAdi, goes to the text
        // file.
        doluysa(donem, t, "tahakkukNeden", istek.beyanname.TahakkukNedeni);
        oge(donem, t, "hizmetAy", sabit.hizmetAy);
        oge(donem, t, "hizmetYil", sabit.hizmetYil);
        oge(donem, t, "gvMuafMi", u"1");
        oge(donem, t, "ilgiliDonemGvMatrah", u"0");
        oge(engellilik, t, "gvEngellilikOran", u"0");
        for (const char* ad : {"hgv", "aUIstisnaGV", "gvKesinti", "aUIstisnaDV", "damgaVKesinti"})
            oge(son, t, ad, u"0");
        son.writeLine(QStringLiteral("</sgkCalisanBilgisi>"), 3);
    }
};

// The order of the calls is the order of the elements in the entry, with the precomposed pieces
// appended between the row's own lines. Moving a line here moves the element in the file.
void calisanYaz(TextFileWriter& y, const QStringList& s, const CalisanSatirlari& sabit)
{
    constexpr int t = kCalisanSekmesi;
    y.append(sabit.bas);
    doluysa(y, t, "belgeTuru", kirpik(s, BelgeTuru));
    doluysa(y, t, "kanun", kirpik(s, KanunNo));
    MuhsgkIsyeriKoduYaz(y, t, hucre(s, KurumSgkNo));
    doluysa(y, t, "sigortaliSicil", hucre(s, SgkNo));
    doluysa(y, t, "tckno", YazilanGorunum(s, {TcKimlikNo, 11}));
    doluysa(y, t, "ad", YazilanGorunum(s, {Adi, 18}));
    doluysa(y, t, "soyad", YazilanGorunum(s, {Soyadi, 18}));
    y.writeElement("gun", BastakiSayi(hucre(s, SgkGun)), t);
    y.append(sabit.uzakCalisma);
    oge(y, t, "hakEdilenUcret", XmlTutari(hucre(s, PrimeEsasKazanc)));
    // Day and month are cut by position, with index 2 taken as the separator: "05.03" gives "05"
    // and "03". Without a date both elements are left out.
    if (const QStringView giris = hucre(s, IseGiris); !giris.isEmpty()) {
        oge(y, t, "iseGirisGun", giris.mid(0, 2));
        oge(y, t, "iseGirisAy", giris.mid(3, 2));
    }
    if (const QStringView cikis = hucre(s, IstenCikis); !cikis.isEmpty()) {
        oge(y, t, "istenCikisGun", cikis.mid(0, 2));
        oge(y, t, "istenCikisAy", cikis.mid(3, 2));
    }
    // The code stands in the first two characters and the rest of the cell is its text, so just
    // those two are read. Written as a number, "03" loses its zero.
    if (const QString& neden = hucre(s, IstenCikisNedeni); !neden.isEmpty())
        y.writeElement("istenCikisNedeni", BastakiSayi(neden.left(2)), t);
    // Zero missing days leave the element out. The reason below depends on its own cell, not on
    // this count.
    if (const int eksik = BastakiSayi(hucre(s, EksikGun)); eksik > 0)
        y.writeElement("eksikGunSayisi", eksik, t);
    if (const QString& neden = hucre(s, EksikGunNedeni); !neden.isEmpty())
        y.writeElement("eksikGunNedeni", BastakiSayi(neden.left(2)), t);
    // Written even when empty, unlike the cells above that go through doluysa.
    oge(y, t, "meslekKod", kirpik(s, MeslekKodu));
    // A cell starting with a capital "E" gives "2"; anything else, an empty cell included, gives
    // "0".
    oge(y, t, "rapCalisti", hucre(s, IstirahatCalismadi).startsWith(u'E') ? u"2" : u"0");
    y.append(sabit.donem);
    // Decided on the amount itself: "0,004" is above 0 though it is written as 0.00.
    if (TutarSifirdanBuyuk(hucre(s, PrimeEsasKazanc)))
        y.append(sabit.engellilik);
    y.append(sabit.son);
}

} // namespace

// Composes the shared lines anew for each call. MuhsgkXmlOlustur makes them once and calls
// calisanYaz directly, which writes the same entry without that cost per row.
void MuhsgkCalisaniYaz(TextFileWriter& y, const QStringList& s, const MuhsgkIstegi& istek)
{
    calisanYaz(y, s, CalisanSatirlari(y.format(), istek, IstekSabitleri(istek)));
}

// Closes, from the inside out, what MuhsgkSgkBasiYaz and MuhsgkGenelYaz opened, with the workplace
// data of party 0 in between. Nothing may be written after it, as its last line ends the root
// element.
void MuhsgkSonunuYaz(TextFileWriter& y, const BeyannameBilgisi& b)
{
    const BeyannameMukellefi& m = b.Mukellefler[0];
    y.writeLine(QStringLiteral("</sgkCalisanBilgileri>"), 3);
    y.writeLine(QStringLiteral("</sgkBildirgeleri>"), 2);
    y.writeLine(QStringLiteral("<ekler>"), 2);
    y.writeLine(QStringLiteral("<isyeriCalisanSGKBilgileri>"), 3);
    y.writeLine(QStringLiteral("<calisanlarinIsyeriBilgileri>"), 4);
    y.writeLine(QStringLiteral("<calisanlarinIsyeriBilgisi>"), 5);
    oge(y, 6, "isyeriTur", QStringLiteral("1"));
    doluysa(y, 6, "isyeriKod", b.SubeNo);
    doluysa(y, 6, "ticaretSicilNo", m.TicaretSicilNo);
    oge(y, 6, "ticaretSicilMudurluk", QStringLiteral("9999"));
    doluysa(y, 6, "isyeriFaaliyetKod", b.NaceFaaliyetKodu);
    // Soyadi also holds the title and Adi its continuation, so the two joined by a space make the
    // workplace name. The element is left out when both are empty.
    if (!m.Soyadi.isEmpty() || !m.Adi.isEmpty())
        oge(y, 6, "isyeriAdi", QString(m.Soyadi + u' ' + m.Adi));
    oge(y, 6, "isyeriAdresNo", QStringLiteral("0000000000"));
    oge(y, 6, "isyeriMulkiyetDurum", QStringLiteral("2"));
    y.writeLine(QStringLiteral("</calisanlarinIsyeriBilgisi>"), 5);
    y.writeLine(QStringLiteral("</calisanlarinIsyeriBilgileri>"), 4);
    y.writeLine(QStringLiteral("</isyeriCalisanSGKBilgileri>"), 3);
    y.writeLine(QStringLiteral("</ekler>"), 2);
    y.writeLine(QStringLiteral("</ozel>"), 1);
    y.writeLine(QStringLiteral("</beyanname>"));
}

TextFileWriter MuhsgkXmlOlustur(const MuhsgkIstegi& istek, DosyaDenetimi* denetim)
{
    TextFileWriter y(bicim(TextEncoding::Iso88599));
    // An estimate that saves regrowing the buffer and does not limit the file. It counts unmarked
    // rows too: 30 rows reserve 2048 + 33000 = 35048.
    y.reserve(2048 + istek.satirlar.size() * 1100);
    // The checks do not stop the composing. The whole file is made, and denetlenmis decides
    // afterwards whether it is handed on.
    if (denetim)
        MuhsgkBasligiDenetle(*denetim, istek.beyanname);
    MuhsgkBasiniYaz(y, istek.beyanname, istek.yil, istek.ay);
    const CalisanSatirlari sabit(y.format(), istek, IstekSabitleri(istek));
    for (const QStringList& s : istek.satirlar)
        if (isaretli(s)) {
            satirDenetle(denetim, s, xmlHucreleri());
            calisanYaz(y, s, sabit);
        }
    MuhsgkSonunuYaz(y, istek.beyanname);
    return y;
}

// Writes seven fields in every case, two for each date and three for the rest; a missing value
// becomes an empty field, because leaving one out would shift the columns after it.
void MuhsgkTxtGirisCikisYaz(TextFileWriter& y, QStringView giris, QStringView cikis,
                            QStringView cikisNedeni, int eksikGun, QStringView eksikGunNedeni)
{
    y.writeField(giris.mid(0, 2));
    y.writeField(giris.mid(3, 2));
    y.writeField(cikis.mid(0, 2));
    y.writeField(cikis.mid(3, 2));
    // The lookup is skipped for an empty reason. The XML writes the same two characters as a
    // number, the text file as the name behind them.
    y.writeField(cikisNedeni.isEmpty() ? QString()
                                       : IstenCikisNedeniAdi(cikisNedeni.left(2).toString()));
    // Zero days give an empty field rather than "0".
    if (eksikGun > 0)
        y.writeField(qint64(eksikGun));
    else
        y.writeField(QStringView());
    y.writeField(eksikGunNedeni.isEmpty() ? QString()
                                          : EksikGunNedeniAdi(eksikGunNedeni.left(2).toString()));
}

namespace {

// The 36 fields of a student row as a line, each written as it is made.
void txtSatiriYaz(TextFileWriter& y, const QStringList& s, const IstekSabitleri& sabit,
                  MuhsgkIsyeriParcalayici& isyeri, MuhsgkKodAdi& belgeTuru)
{
    // The reference points into the cache and holds for this line; the next row with another
    // number overwrites it.
    const MuhsgkIsyeriParcalari& p = isyeri.al(hucre(s, KurumSgkNo));
    y.startFields('\t');
    y.writeField(sabit.mahiyetYazisi);
    y.writeField(belgeTuru.al(kirpik(s, BelgeTuru)));
    y.writeField(u"Kanun türü yoktur");
    // Fields 4 to 8. An empty number still fills them, with blanks of the pieces' widths.
    for (const QString* parca : {&p.yeniSube, &p.eskiSube, &p.siraNo, &p.ilKod, &p.araciNo})
        y.writeField(*parca);
    y.writeField(hucre(s, SgkNo));
    y.writeField(YazilanGorunum(s, {TcKimlikNo, 11}));
    y.writeField(YazilanGorunum(s, {Adi, 18}));
    y.writeField(YazilanGorunum(s, {Soyadi, 18}));
    y.writeField(qint64(BastakiSayi(hucre(s, SgkGun))));
    y.writeField(u"0");
    y.writeField(IthalatTutari(hucre(s, PrimeEsasKazanc)));
    // Field 16, kept empty so that the entry and exit fields start at 17 and end at 23.
    y.writeField(QStringView());
    MuhsgkTxtGirisCikisYaz(y, hucre(s, IseGiris), hucre(s, IstenCikis), hucre(s, IstenCikisNedeni),
                           BastakiSayi(hucre(s, EksikGun)), hucre(s, EksikGunNedeni));
    y.writeField(kirpik(s, MeslekKodu));
    y.writeField(hucre(s, IstirahatCalismadi).startsWith(u'E') ? QStringView(u"Evet")
                                                               : QStringView(u"Hayır"));
    for (const QString* alan : {&sabit.tahakkukAdi, &sabit.hizmetAy, &sabit.hizmetYil})
        y.writeField(*alan);
    // Fields 29 to 36, in number and order like the end of an XML entry: the exemption, the tax
    // base, the disability ratio and five amounts. The ratio stays empty here, whatever the row
    // earns.
    for (const char16_t* alan : {u"Evet", u"0", u"", u"0", u"0", u"0", u"0", u"0"})
        y.writeField(QStringView(alan));
    y.endLine();
}

} // namespace

// There is no heading line: the first line is the first marked student, and without marked rows
// nothing is written. The two caches live as long as this call, so nothing carries over to the
// next file.
TextFileWriter MuhsgkTxtOlustur(const MuhsgkIstegi& istek, DosyaDenetimi* denetim)
{
    TextFileWriter y(bicim(TextEncoding::Cp1254));
    y.reserve(istek.satirlar.size() * 260);
    const IstekSabitleri sabit(istek);
    MuhsgkIsyeriParcalayici isyeri;
    MuhsgkKodAdi belgeTuru(BelgeTuruAdi);
    for (const QStringList& s : istek.satirlar)
        if (isaretli(s)) {
            satirDenetle(denetim, s, txtHucreleri());
            txtSatiriYaz(y, s, sabit, isyeri, belgeTuru);
        }
    return y;
}

QString MuhsgkTxtDosyaAdi(int islemAyi)
{
    return QStringLiteral("EBYANNAME__%1.TXT").arg(ikiHane(islemAyi));
}

// The tax number steps in just when the TC number is empty; a TC number with a space or letter in
// it gives nothing instead of falling back.
std::optional<QString> MuhsgkKimligi(const BeyannameBilgisi& b)
{
    const BeyannameMukellefi& m = b.Mukellefler[0];
    const QString kimlik = m.TcKimlikNo.isEmpty() ? m.VergiSicilNo : m.TcKimlikNo;
    if (kimlik.isEmpty())
        return std::nullopt;
    // Compared with "0" and "9" directly because QChar::isDigit would also accept the digits of
    // other scripts.
    for (const QChar c : kimlik)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return kimlik;
}

// Each branch uses its own year and month: the window's with the 15th-to-14th period, the declared
// ones otherwise. For a window in March 2025 the end is 14.03, a month back is 14.02 and a day on
// is 15.02, giving "15022025-14032025". Every month has a 14th, so addMonths never has to shorten
// the day, and it crosses the year by itself. A declared April 2025 gives "01042025-30042025".
QString MuhsgkDonemi(int pencereYili, int pencereAyi, int beyanYili, int beyanAyi,
                     bool onbestenOnDorde)
{
    QDate ilk, son;
    if (onbestenOnDorde) {
        son = QDate(pencereYili, pencereAyi, 14);
        ilk = son.addMonths(-1).addDays(1);
    } else {
        ilk = QDate(beyanYili, beyanAyi, 1);
        son = QDate(beyanYili, beyanAyi, AyGunSayisi(beyanYili, static_cast<qint16>(beyanAyi)));
    }
    const QString bicim = QStringLiteral("ddMMyyyy");
    return ilk.toString(bicim) + u'-' + son.toString(bicim);
}

// Joins the codes as they are, without looking at their characters; MuhsgkXmlTaslagi checks the
// finished path before a folder is made from it.
QString MuhsgkXmlYolu(const BeyannameBilgisi& b, const QString& kimlik, const QString& donem)
{
    const QString klasor = QDir(b.DataYolu).filePath(QStringLiteral("beyannameler/") + kimlik);
    return klasor + u'/' + b.VergiDairesiKodu + u'_' + kimlik + u'_' + b.BeyannameKodu + u'_' +
           b.EbynVersiyonNo + u'_' + donem + QStringLiteral(".xml");
}

namespace {

BeyannameTaslagi reddet(const QString& metin)
{
    return BeyannameTaslagi::reddet(
        BeyannameDosyaSonucu::uyari(BeyannameDosyaDurumu::Reddedildi, metin));
}

// The header data into the request, or the failure for the general error box.
std::optional<BeyannameTaslagi> basligiOku(MuhsgkIstegi& istek, const QString& rutin)
{
    // A database error becomes a draft that carries code, message and the routine's name; other
    // exceptions pass through to the caller. An empty result means success.
    try {
        BeyannameSabitleriniOku();
    } catch (const db::Error& e) {
        BeyannameDosyaSonucu s;
        s.durum = BeyannameDosyaDurumu::Yazilamadi;
        s.hata = BeyannameVeritabaniHatasi{e.primaryCode(), e.message(), rutin};
        return BeyannameTaslagi::reddet(std::move(s));
    }
    // Replaces whatever header data the caller had put into the request.
    istek.beyanname = gBeyanname();
    return std::nullopt;
}

// The composed file, or the refusal of a value it cannot carry.
BeyannameTaslagi denetlenmis(TextFileWriter dosya, const DosyaDenetimi& denetim)
{
    // On a refusal the composed file is dropped and the draft carries the checker's message. The
    // callers add the dialog's texts to the returned draft in both cases.
    if (denetim.reddedildi())
        return reddet(denetim.red());
    BeyannameTaslagi t;
    t.dosya.emplace(std::move(dosya));
    t.degisenler = denetim.degisenlerNotu();
    return t;
}

} // namespace

// Takes the request by value because the header data is loaded into it. The load comes first, as
// the checks after it read that data, and the folder, identity and path are settled before any row
// is composed.
BeyannameTaslagi MuhsgkXmlTaslagi(MuhsgkIstegi istek, int pencereYili, int pencereAyi)
{
    if (std::optional<BeyannameTaslagi> red =
            basligiOku(istek, QStringLiteral("XML Dosya Hazırla")))
        return std::move(*red);
    const BeyannameBilgisi& b = istek.beyanname;
    if (b.DataYolu.trimmed().isEmpty())
        return reddet(QStringLiteral("Lütfen Beyanname Programının Yerini Giriniz."));
    const std::optional<QString> kimlik = MuhsgkKimligi(b);
    if (!kimlik)
        return reddet(QStringLiteral(
            "Vergi sorumlusunun T.C. Kimlik No'su (o boşsa Vergi Sicil No'su) yalnız rakamlardan "
            "oluşmalıdır; dosyanın klasörü ve adı bu numaradan oluşur.\n"
            "E-Beyanname Kurum Bilgileri'nden düzeltiniz. Dosya oluşturulmadı."));
    // The setting gCalismaAraligi picks the period in the name: 1 means from the 15th to the 14th,
    // other values the declared calendar month.
    const QString onerilen =
        MuhsgkXmlYolu(b, *kimlik,
                      MuhsgkDonemi(pencereYili, pencereAyi, istek.yil, istek.ay,
                                   kurumAyarlari().gCalismaAraligi == 1));
    const QString klasor = QFileInfo(onerilen).absolutePath();
    // Has to run before KlasorOlustur, so that no folder is made outside the taxpayer's own. A
    // code such as "../x" would put ".." into the path and lead out of it. The identity needs no
    // such test, being digits alone.
    if (!DosyaKlasorunIcinde(QDir(b.DataYolu).filePath(QStringLiteral("beyannameler/") + *kimlik),
                             onerilen))
        return reddet(QStringLiteral(
            "Vergi Dairesi Kodu, Beyanname Kodu ve E_Byn Vers.No dosya adına girer; \"/\" ya da "
            "\"..\" içeremez.\nE-Beyanname Kurum Bilgileri'nden düzeltiniz. Dosya oluşturulmadı."));
    if (!KlasorOlustur(klasor))
        return reddet(klasor + QStringLiteral(" klasörü oluşturulamadı. Dosya oluşturulmadı."));
    // Must be the encoding MuhsgkXmlOlustur writes with, since the checker judges which characters
    // the file can hold; change the two together.
    DosyaDenetimi denetim(TextEncoding::Iso88599);
    TextFileWriter dosya = MuhsgkXmlOlustur(istek, &denetim);
    BeyannameTaslagi t = denetlenmis(std::move(dosya), denetim);
    t.kayitBasligi = QStringLiteral("XML Dosyasını Kaydet");
    t.onerilenYol = onerilen;
    t.filtre = QStringLiteral("XML Dosyaları (*.xml)");
    // The %1 stays open here, as the user may still choose another name in the dialog.
    t.tamamMetni = QStringLiteral("%1 İsimli XML Dosya Hazırlama İşlemi Tamamlandı.");
    return t;
}

// Needs neither DataYolu nor the identity: it proposes a bare file name without a folder, so the
// path checks of the XML draft have no counterpart here.
BeyannameTaslagi MuhsgkTxtTaslagi(MuhsgkIstegi istek, int islemAyi)
{
    if (std::optional<BeyannameTaslagi> red =
            basligiOku(istek, QStringLiteral("TXT_BEYANNAME_HAZIRLA")))
        return std::move(*red);
    // The same encoding as in MuhsgkTxtOlustur, for the same reason as with the XML file.
    DosyaDenetimi denetim(TextEncoding::Cp1254);
    TextFileWriter dosya = MuhsgkTxtOlustur(istek, &denetim);
    BeyannameTaslagi t = denetlenmis(std::move(dosya), denetim);
    t.kayitBasligi = QStringLiteral("TXT Dosyasını Kaydet");
    t.onerilenYol = MuhsgkTxtDosyaAdi(islemAyi);
    t.filtre = QStringLiteral("Metin Dosyaları (*.TXT *.txt)");
    t.tamamMetni =
        QStringLiteral("%1\n İSİMLİ TXT DOSYASI HAZIRLANMIŞTIR.\n\n Beyanname Programından (ebyn "
                       "Programı)\n Excel'den Aktarım İşlemini Yapabilirsiniz.");
    return t;
}

} // namespace nuvri
